// A small, complete data set made with the data kit's encoders, for tests of
// the game's readers and the kit: a few walls, sprites and sound pages, the
// picture table, two fonts, some pictures and a full screen, the tiles, some
// absent chunks, and three levels whose planes hold runs, the RLEW tag word,
// words with the back-reference tag bytes and noise that barely compresses.
#pragma once

#include <string>

#include "datakit/dataset.h"

datakit::DataSet SampleDataSet(const std::string& extension = "kq6");

// Writes the sample set into dir; fails the calling test when it cannot.
void WriteSampleDataSet(const std::string& dir, const std::string& extension = "kq6");

// Changes the working folder for the life of the object (the game's readers
// open their files by name in the working folder).
class ScopedChdir
{
public:
    explicit ScopedChdir(const std::string& dir);
    ~ScopedChdir();
    ScopedChdir(const ScopedChdir&) = delete;
    ScopedChdir& operator=(const ScopedChdir&) = delete;

private:
    std::string previous_;
};

// Reads a whole file as bytes.
datakit::Bytes ReadFileBytes(const std::string& path);
