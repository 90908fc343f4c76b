// plat_fichero.cpp - streams with sharing modes, byte-range locks, directories.
//
// Sharing modes.  Every stream opened here holds shared (read) locks of its
// own open file description on up to four marker bytes past the end of any
// possible data region:
//
//   MARCA_LECTURA     the stream may read
//   MARCA_ESCRITURA   the stream may write
//   MARCA_NIEGA_LEC   the stream denies reading to others
//   MARCA_NIEGA_ESC   the stream denies writing to others
//
// A new open conflicts when it wants to read and someone denies reading, wants
// to write and someone denies writing, denies reading and someone reads, or
// denies writing and someone writes.  The open first places its own marks and
// only then asks (F_OFD_GETLK, which never sees the caller's own description)
// whether another description holds a conflicting one; so of two opens racing
// each other at least one sees the other, and at worst both give up, never
// both succeed.  A refused open drops its marks by closing its descriptor.
// Since the marks belong to the open file description, a plain fclose drops
// them as well as plat_fclose does, and nothing has to be remembered per
// stream.
//
// Locks need the descriptor's access: a read lock a readable descriptor, a
// write lock a writable one.  So a regular file is opened read-write whatever
// the mode says, when the system lets us (the stream itself keeps the access
// of its mode), and with the mode's own access otherwise; a write-only
// descriptor then places no marks (it still sees the marks of others).
//
// Byte-range locks of callers are kept below MARCA_BASE, so that no caller's
// region ever covers a marker byte.
#include "plat_fichero.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "plat_cp.h"

static const off_t MARCA_BASE = INT64_MAX - 64;
static const off_t MARCA_LECTURA = MARCA_BASE + 0;
static const off_t MARCA_ESCRITURA = MARCA_BASE + 1;
static const off_t MARCA_NIEGA_LEC = MARCA_BASE + 2;
static const off_t MARCA_NIEGA_ESC = MARCA_BASE + 3;

// What a mode string asks for.
typedef struct {
    bool valido;
    bool lee, escribe;       // access of the stream
    bool crea, trunca, anyade;
    char modo_fdopen[4];     // "r", "r+", "w", "w+", "a", "a+"
} modo_t;

static modo_t analiza_modo(const char *modo)
{
    modo_t m;
    memset(&m, 0, sizeof m);
    if (modo == nullptr) return m;
    bool mas = strchr(modo, '+') != nullptr;
    switch (modo[0]) {
    case 'r': m.lee = true; m.escribe = mas; break;
    case 'w': m.escribe = true; m.lee = mas; m.crea = m.trunca = true; break;
    case 'a': m.escribe = true; m.lee = mas; m.crea = m.anyade = true; break;
    default: return m;
    }
    m.valido = true;
    m.modo_fdopen[0] = modo[0];
    m.modo_fdopen[1] = mas ? '+' : '\0';
    m.modo_fdopen[2] = '\0';
    return m;
}

// Whether a failed lock call means "held by someone else" rather than "this
// file system keeps no locks".
static bool es_conflicto(int e)
{
    return e == EAGAIN || e == EACCES;
}

// One shared lock on a marker byte of descriptor fd.  0, or -1 with errno.
static int pon_marca(int fd, off_t marca)
{
    struct flock fl;
    memset(&fl, 0, sizeof fl);
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = marca;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl);
}

// Whether another open file description holds a mark on the byte.
static bool marca_ajena(int fd, off_t marca)
{
    struct flock fl;
    memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = marca;
    fl.l_len = 1;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;   // no locks here at all
    return fl.l_type != F_UNLCK;
}

// Places the marks of an open and checks them against the others'.  0, or -1
// with errno EACCES on a conflict.  On a file system that keeps no locks the
// open goes on unshared, as nothing could be enforced there anyway.
static int comprueba_compartir(int fd, bool legible, const modo_t &m, int compartir)
{
    bool niega_lec = compartir == PLAT_SH_DENYRD || compartir == PLAT_SH_DENYRW;
    bool niega_esc = compartir == PLAT_SH_DENYWR || compartir == PLAT_SH_DENYRW;
    if (legible) {
        const struct { bool quiere; off_t marca; } marcas[] = {
            {m.lee, MARCA_LECTURA}, {m.escribe, MARCA_ESCRITURA},
            {niega_lec, MARCA_NIEGA_LEC}, {niega_esc, MARCA_NIEGA_ESC},
        };
        for (const auto &k : marcas) {
            if (!k.quiere || pon_marca(fd, k.marca) == 0) continue;
            if (!es_conflicto(errno)) return 0;
            errno = EACCES;       // someone holds the mark exclusively
            return -1;
        }
    }
    if ((m.lee && marca_ajena(fd, MARCA_NIEGA_LEC)) ||
        (m.escribe && marca_ajena(fd, MARCA_NIEGA_ESC)) ||
        (niega_lec && marca_ajena(fd, MARCA_LECTURA)) ||
        (niega_esc && marca_ajena(fd, MARCA_ESCRITURA))) {
        errno = EACCES;
        return -1;
    }
    return 0;
}

// --- streams ---

FILE *plat_fopen(const char *ruta, const char *modo, int compartir)
{
    modo_t m = analiza_modo(modo);
    if (ruta == nullptr || !m.valido || compartir < PLAT_SH_DENYNO || compartir > PLAT_SH_DENYRW) {
        errno = EINVAL;
        return nullptr;
    }
    int extra = O_CLOEXEC | (m.crea ? O_CREAT : 0) | (m.anyade ? O_APPEND : 0);
    int propio = m.lee && m.escribe ? O_RDWR : m.escribe ? O_WRONLY : O_RDONLY;

    // Read-write for the locks when it is a regular file (or a new one).
    int fd = -1;
    struct stat st;
    bool regular = ::stat(ruta, &st) == 0 ? S_ISREG(st.st_mode) : m.crea;
    if (regular && propio != O_RDWR) fd = ::open(ruta, O_RDWR | extra, 0666);
    if (fd < 0) fd = ::open(ruta, propio | extra, 0666);
    if (fd < 0) return nullptr;

    // Sharing is kept for regular files only (devices and pipes are shared
    // freely, and cannot be truncated either).
    bool es_regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int acceso = ::fcntl(fd, F_GETFL) & O_ACCMODE;
    if (es_regular && comprueba_compartir(fd, acceso != O_WRONLY, m, compartir) != 0) {
        int e = errno;
        ::close(fd);
        errno = e;
        return nullptr;
    }
    if (m.trunca && es_regular && ::ftruncate(fd, 0) != 0) {   // only now that sharing allows it
        int e = errno;
        ::close(fd);
        errno = e;
        return nullptr;
    }
    FILE *f = ::fdopen(fd, m.modo_fdopen);
    if (f == nullptr) {
        int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

int plat_fclose(FILE *f)
{
    if (f == nullptr) {
        errno = EINVAL;
        return EOF;
    }
    return ::fclose(f);          // the marks and locks go with the description
}

// --- byte-range locks ---

int plat_bloquea(FILE *f, int64_t desde, int64_t longitud, int modo)
{
    if (f == nullptr || desde < 0 || longitud <= 0 || desde > MARCA_BASE - longitud ||
        (modo != PLAT_LK_UNLCK && modo != PLAT_LK_NBLCK && modo != PLAT_LK_NBRLCK)) {
        errno = EINVAL;
        return -1;
    }
    struct flock fl;
    memset(&fl, 0, sizeof fl);
    fl.l_type = modo == PLAT_LK_UNLCK ? F_UNLCK : modo == PLAT_LK_NBLCK ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(desde);
    fl.l_len = static_cast<off_t>(longitud);
    if (::fcntl(::fileno(f), F_OFD_SETLK, &fl) != 0) {
        if (errno == EAGAIN) errno = EACCES;
        return -1;
    }
    return 0;
}

// --- flushing ---

int plat_sincroniza(FILE *f)
{
    if (f == nullptr) {
        errno = EINVAL;
        return -1;
    }
    if (::fflush(f) != 0) return -1;
    return ::fsync(::fileno(f)) == 0 ? 0 : -1;
}

int plat_sincroniza_directorio(const char *ruta_directorio)
{
    if (ruta_directorio == nullptr) {
        errno = EINVAL;
        return -1;
    }
    int fd = ::open(ruta_directorio, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r = ::fsync(fd);
    int e = errno;
    ::close(fd);
    errno = e;
    return r == 0 ? 0 : -1;
}

// --- disk space ---

int64_t plat_espacio_libre(const char *ruta)
{
    if (ruta == nullptr) return -1;
    struct statvfs sv;
    if (::statvfs(ruta, &sv) != 0) return -1;
    uint64_t bloque = sv.f_frsize ? sv.f_frsize : sv.f_bsize;
    uint64_t libres = sv.f_bavail;
    if (bloque != 0 && libres > static_cast<uint64_t>(INT64_MAX) / bloque) return INT64_MAX;
    return static_cast<int64_t>(libres * bloque);
}

// --- plain services ---

int plat_existe(const char *ruta)
{
    struct stat st;
    return ruta != nullptr && ::stat(ruta, &st) == 0;
}

int plat_es_directorio(const char *ruta)
{
    struct stat st;
    return ruta != nullptr && ::stat(ruta, &st) == 0 && S_ISDIR(st.st_mode);
}

int plat_borra(const char *ruta)
{
    if (ruta == nullptr) { errno = EINVAL; return -1; }
    return ::unlink(ruta) == 0 ? 0 : -1;
}

int plat_renombra(const char *de, const char *a)
{
    if (de == nullptr || a == nullptr) { errno = EINVAL; return -1; }
    return ::rename(de, a) == 0 ? 0 : -1;
}

int plat_crea_directorio(const char *ruta)
{
    if (ruta == nullptr) { errno = EINVAL; return -1; }
    return ::mkdir(ruta, 0777) == 0 ? 0 : -1;
}

int plat_borra_directorio(const char *ruta)
{
    if (ruta == nullptr) { errno = EINVAL; return -1; }
    return ::rmdir(ruta) == 0 ? 0 : -1;
}

int plat_directorio_actual(char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) { errno = EINVAL; return -1; }
    if (::getcwd(dest, tam) == nullptr) {
        dest[0] = '\0';
        return -1;
    }
    return 0;
}

int plat_cambia_directorio(const char *ruta)
{
    if (ruta == nullptr) { errno = EINVAL; return -1; }
    return ::chdir(ruta) == 0 ? 0 : -1;
}

int plat_datos_fichero(const char *ruta, int64_t *mtime, int64_t *tamanyo)
{
    struct stat st;
    if (ruta == nullptr || ::stat(ruta, &st) != 0) {
        if (mtime) *mtime = -1;
        if (tamanyo) *tamanyo = -1;
        return -1;
    }
    if (mtime) *mtime = static_cast<int64_t>(st.st_mtime);
    if (tamanyo) *tamanyo = static_cast<int64_t>(st.st_size);
    return 0;
}

// --- directory listing ---

struct plat_dir_t {
    DIR *dir;
    std::string ruta;     // folder, for the lstat of each entry
};

plat_dir_t *plat_dir_abre(const char *ruta)
{
    if (ruta == nullptr) { errno = EINVAL; return nullptr; }
    DIR *d = ::opendir(ruta);
    if (d == nullptr) return nullptr;
    plat_dir_t *r = new (std::nothrow) plat_dir_t;
    if (r == nullptr) {
        ::closedir(d);
        errno = ENOMEM;
        return nullptr;
    }
    r->dir = d;
    r->ruta = ruta;
    return r;
}

int plat_dir_lee(plat_dir_t *d, plat_entrada_dir_t *e)
{
    if (d == nullptr || e == nullptr) return 0;
    while (struct dirent *de = ::readdir(d->dir)) {
        if (strcmp(de->d_name, ".") == 0 || strcmp(de->d_name, "..") == 0) continue;
        memset(e, 0, sizeof *e);
        plat_utf8_a_oem(de->d_name, e->nombre, sizeof e->nombre);
        std::string completo = d->ruta + "/" + de->d_name;
        struct stat st;
        if (::lstat(completo.c_str(), &st) == 0) {
            e->directorio = S_ISDIR(st.st_mode) ? CIERTO : FALSO;
            e->enlace = S_ISLNK(st.st_mode) ? CIERTO : FALSO;
            e->tamanyo = static_cast<int64_t>(st.st_size);
            e->mtime = static_cast<int64_t>(st.st_mtime);
        } else {                                   // gone since readdir saw it
            e->directorio = de->d_type == DT_DIR ? CIERTO : FALSO;
            e->enlace = de->d_type == DT_LNK ? CIERTO : FALSO;
            e->tamanyo = -1;
            e->mtime = -1;
        }
        return 1;
    }
    return 0;
}

void plat_dir_cierra(plat_dir_t *d)
{
    if (d == nullptr) return;
    ::closedir(d->dir);
    delete d;
}
