// The Qt test programs' precompiled headers are made with this empty file.
