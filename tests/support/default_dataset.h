// The default data set, as "brenmoor-datakit default" writes it, shared by
// every test that needs the whole of it. It is made once per test run: by
// CTest's fixture into the build tree, or once per process when the test
// binary runs on its own. The shared set is read-only: a test that writes
// where it plays (the game writes its configuration and saved games into
// its working folder) copies the set into a folder of its own first.
#pragma once

#include <string>

// The folder of the shared default set (extension "kq6"); fails the calling
// test when it cannot be made.
const std::string& SharedDefaultDataSet();

// Copies the shared set, its sound folder included, into dir (created when
// missing), for a test that writes into the folder it plays in.
void CopySharedDefaultDataSet(const std::string& dir);
