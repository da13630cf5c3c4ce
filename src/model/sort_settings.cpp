/*
 * Resetting replaces the whole record with the struct's own defaults.
 */
#include "model/sort_settings.h"

SortSettings sortSettings;

void resetSortSettings() {
    sortSettings = SortSettings{};
}
