#pragma once

#include <string>
#include <vector>

// The files a report writes: its table and its pictures. Each is written to a
// temporary file beside it and renamed into place only when all of them are
// complete, so that a failed or interrupted report leaves every earlier file
// as it was and no partial one. A path that is no regular file (a device such
// as /dev/null, a pipe) is written directly instead. Every message is German.
class OutputFiles {
  public:
    OutputFiles() = default;
    // Removes the temporary files of whatever was not put in place.
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Reserves the file at path. Its temporary file is made now, so that a
    // path that cannot be written is found before anything is measured.
    // Returns "" or a message.
    std::string reserve(const std::string& path);
    // The whole content of a reserved file. Returns "" or a message.
    std::string write(const std::string& path, const std::string& bytes);
    // Puts every reserved file that was written in place, the renames held
    // together against signals. Returns "" or a message; when a file cannot
    // be completed, none is put in place.
    std::string commit();

  private:
    struct File {
        std::string path;      // as given, for messages
        std::string target;    // where it goes (a symbolic link followed)
        std::string temporary; // empty for a file written directly
        int fd = -1;
        bool written = false;
    };
    File* find(const std::string& path);
    void discard();

    std::vector<File> files_;
};
