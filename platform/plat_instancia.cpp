// plat_instancia.cpp - one running instance per program (see plat_instancia.h).
#include "plat_instancia.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "plat_unidad.h"
#include "plat_ventana.h"

static int s_fd_bloqueo = -1;    // lock file, byte 0 locked while held
static int s_fd_peticion = -1;   // FIFO, read end (opened read-write so it never sees an end)
static std::string s_clase;      // class held, upper-cased as given
static std::string s_ruta_fifo;
static int s_peticiones = 0;
static bool s_pendiente = false;  // a request not served yet: no main window so far

// ---- Names ----

static std::string nombre_fichero(const char *clase)
{
    std::string r;
    for (const char *p = clase; *p && r.size() < PLAT_INSTANCIA_MAX_CLASE; p++) {
        unsigned char c = (unsigned char)*p;
        if (c < 0x80 && (isalnum(c) || c == '_' || c == '-')) r += (char)toupper(c);
        else r += '_';
    }
    return r;
}

int plat_instancia_ruta(const char *clase, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (clase == nullptr || clase[0] == '\0') return -1;
    std::string suite = "\\usr\\VELK\\INSTANC\\" + nombre_fichero(clase) + ".LCK";
    return plat_ruta_sistema(suite.c_str(), dest, tam);
}

// Creates every missing folder above the file `ruta`.
static void crea_carpetas(const std::string &ruta)
{
    for (size_t i = 1; i < ruta.size(); i++) {
        if (ruta[i] != '/') continue;
        std::string parte = ruta.substr(0, i);
        if (mkdir(parte.c_str(), 0777) != 0 && errno != EEXIST) return;
    }
}

static std::string ruta_fifo_de(const std::string &ruta_bloqueo)
{
    return ruta_bloqueo.substr(0, ruta_bloqueo.size() - 4) + ".PET";
}

static void duerme_ms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// ---- The hand-over, second start's side ----

// Writes the request into the holder's FIFO, waiting a little for the holder
// to open it.  Nothing is created: a FIFO that does not exist is waited for.
static void pide_activacion(const std::string &ruta_fifo)
{
    for (long esperado = 0; esperado <= PLAT_INSTANCIA_ESPERA_MS; esperado += 10) {
        struct stat st;
        if (stat(ruta_fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
            int fd = open(ruta_fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ssize_t n;
                do n = write(fd, "A", 1);
                while (n < 0 && errno == EINTR);
                close(fd);
                return;   // a full FIFO already holds requests enough
            }
            if (errno != ENXIO) return;   // ENXIO: nobody reads it yet
        }
        duerme_ms(10);
    }
}

// ---- The claim ----

int plat_instancia_toma(const char *clase)
{
    if (clase == nullptr || clase[0] == '\0') return PLAT_INSTANCIA_ERROR;
    std::string mayus;
    for (const char *p = clase; *p; p++) mayus += (char)toupper((unsigned char)*p);
    if (s_fd_bloqueo >= 0) return mayus == s_clase ? PLAT_INSTANCIA_PRIMERA : PLAT_INSTANCIA_ERROR;

    char ruta[VELK_MAX_PATH * 2];
    if (plat_instancia_ruta(clase, ruta, sizeof ruta) != 0) return PLAT_INSTANCIA_ERROR;
    std::string ruta_bloqueo = ruta;
    std::string ruta_fifo = ruta_fifo_de(ruta_bloqueo);

    int fd = open(ruta_bloqueo.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        crea_carpetas(ruta_bloqueo);
        fd = open(ruta_bloqueo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0) return PLAT_INSTANCIA_ERROR;

    // The check and the claim in one step: whoever gets the lock is first.
    struct flock fl;
    memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    int r;
    do r = fcntl(fd, F_OFD_SETLK, &fl);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        int e = errno;
        close(fd);
        if (e == EAGAIN || e == EACCES) {
            pide_activacion(ruta_fifo);
            return PLAT_INSTANCIA_OTRA;
        }
        return PLAT_INSTANCIA_ERROR;   // a file system without locks
    }

    s_fd_bloqueo = fd;
    s_clase = mayus;
    s_peticiones = 0;
    s_pendiente = false;
    s_ruta_fifo = ruta_fifo;
    // A FIFO left by an instance that was killed is reused as it is.
    if (mkfifo(ruta_fifo.c_str(), 0666) != 0 && errno != EEXIST) return PLAT_INSTANCIA_PRIMERA;
    struct stat st;
    if (stat(ruta_fifo.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return PLAT_INSTANCIA_PRIMERA;
    s_fd_peticion = open(ruta_fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (s_fd_peticion >= 0) {
        char basura[64];   // requests of a start that came before the lock was ours
        while (read(s_fd_peticion, basura, sizeof basura) > 0) {
        }
    }
    return PLAT_INSTANCIA_PRIMERA;
}

void plat_instancia_suelta(void)
{
    if (s_fd_peticion >= 0) {
        close(s_fd_peticion);
        s_fd_peticion = -1;
        unlink(s_ruta_fifo.c_str());   // while the lock is still ours: nobody else uses it
    }
    if (s_fd_bloqueo >= 0) {
        close(s_fd_bloqueo);           // the lock goes with the last descriptor of it
        s_fd_bloqueo = -1;
    }
    s_clase.clear();
    s_ruta_fifo.clear();
    s_peticiones = 0;
    s_pendiente = false;
}

BOOL plat_instancia_tiene(void)
{
    return s_fd_bloqueo >= 0 ? CIERTO : FALSO;
}

// ---- The hand-over, first instance's side ----

// The program's main window: the first top-level window of the held class
// that has no owner.
static plat_hwnd_t ventana_principal(void)
{
    char clase[256];
    for (plat_hwnd_t h = plat_ventana_primera_hija(nullptr); h; h = plat_ventana_siguiente(h)) {
        if (plat_ventana_propietario(h) != nullptr) continue;
        if (plat_ventana_clase(h, clase, sizeof clase) <= 0) continue;
        if (strcasecmp(clase, s_clase.c_str()) == 0) return h;
    }
    return nullptr;
}

// Restores and activates the main window; FALSO while there is none yet.
static bool trae_delante(void)
{
    plat_hwnd_t h = ventana_principal();
    if (h == nullptr) return false;
    if (plat_ventana_minimizada(h)) plat_ventana_muestra(h, PLAT_SW_RESTORE);
    else if (!plat_ventana_visible(h)) plat_ventana_muestra(h, PLAT_SW_SHOW);
    if (plat_ventana_valida(h)) plat_ventana_activa(plat_ventana_ultimo_popup(h));   // a modal dialog stays in front
    return true;
}

BOOL plat_instancia_atiende(void)
{
    if (s_fd_peticion < 0) return FALSO;
    char buf[64];
    ssize_t n;
    while ((n = read(s_fd_peticion, buf, sizeof buf)) > 0)
        for (ssize_t i = 0; i < n; i++)
            if (buf[i] == 'A') {
                s_peticiones++;
                s_pendiente = true;
            }
    if (!s_pendiente) return FALSO;
    // a request that comes before the main window exists waits for it
    if (!trae_delante()) return FALSO;
    s_pendiente = false;
    return CIERTO;
}

BOOL plat_instancia_escucha(void)
{
    return s_fd_peticion >= 0 ? CIERTO : FALSO;
}

int plat_instancia_num_peticiones(void)
{
    return s_peticiones;
}
