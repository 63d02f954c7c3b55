// Anchors the resource library, which has no code of its own.
