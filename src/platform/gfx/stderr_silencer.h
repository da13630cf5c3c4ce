#pragma once

namespace gfx {

// Sends the process's standard error to /dev/null while it lives, so that
// libraries under it cannot write over the text screen.
class StderrSilencer {
  public:
    StderrSilencer();
    ~StderrSilencer();
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

  private:
    int saved_ = -1;
};

} // namespace gfx
