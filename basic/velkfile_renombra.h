// velkfile_renombra.h - the last step of a crash-safe write for a caller
// that goes on when it fails (a full disk, a folder gone): the temporary,
// already closed and on disk, renamed over the file through the same test
// hook as fich_sustituye (velkfile.h), then the folder synced.
#pragma once

// 0 when done; -1 with errno, nothing said, the temporary left for the
// caller to remove.
int fich_renombra_comprobando(const char *temporal, const char *destino);
