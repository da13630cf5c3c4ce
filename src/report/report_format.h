#pragma once

// How the table of a measurement series is written.
enum class ReportFormat { text, markdown, csv, json };
