// The unit Qt's headers are precompiled with for the unoptimised test programs; it
// has no code of its own.
