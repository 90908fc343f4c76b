// velkdir.cpp - paths, file names and directories.
//
// Two ways of taking a path apart live here.  vdir_analiza_ruta validates as
// it goes: one pass over a copy, with three states (at the start, after a
// separator, inside a component), every component checked as an 8.3 name.
// The name builders only cut: divide_ruta splits any text into drive,
// directory, base name and extension without judging it, so that a derived
// name can be built from whatever the caller holds.
//
// Every call that touches the file system first turns the suite path into
// its system form (drive folder, UTF-8, names found without regard to case)
// through the platform layer, into a buffer large enough for any path.
#define MODULO_FUENTE "velkdir (BASICOS)"

#include "velkdir.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include "plat_fichero.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"

// Blank, point, colon and both slashes are absent from this set. A name holding several points is
// therefore refused: only the last point is cut off as the start of the extension, and the others
// fail the character check.
static const char s_caracteres_validos[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$&#~%'()-_@^{}!";

// Device names that are never file names, whatever their case or extension:
// those of the suite's systems and of their drivers, no more.  Other port
// names (COM5, LPT4) are ordinary names; a name the file system itself
// reports as a character device is refused apart.
static const char *const s_dispositivos[] = {
    "CON", "NUL", "LPT1", "LPT2", "LPT3", "PRN", "COM1", "COM2", "COM3", "COM4", "AUX",
    "CLOCK$", "IFS$HLP$", "SETVERXX", "$MMXXXX0", "&MMXXXX0", "XMSXXXX0",
};

// Filled on the first call of vdir_unidad_programa and kept until the program ends. The flag, not
// an empty text, says whether the buffer has been worked out.
static char s_unidad_programa[VELK_MAX_PATH];   // the suite's drive, once known
static BOOL s_unidad_programa_calculada = FALSO;

// ---------------------------------------------------------------- helpers

static bool es_separador(char c)
{
    return c == '/' || c == '\\';
}

static bool es_letra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

static char mayuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

static bool iguales_sin_caso(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (mayuscula(*a) != mayuscula(*b)) return false;
    // The loop stops at the first terminator, so the two texts are equal only if both ended there:
    // "CON" against "CONX" leaves '\0' facing 'X' and gives false.
    return *a == *b;
}

// Bounded copy of s into a caller's buffer of tam bytes (cut when longer).
static void copia_acotada(char *dest, size_t tam, const std::string &s)
{
    // A null destination is accepted, which lets the analysis functions pass on their optional
    // outputs without testing each one.
    if (dest == nullptr || tam == 0) return;
    // One byte is kept for the terminator: with tam 4, "DAT" is copied whole, while "DATA" is cut
    // to "DAT".
    size_t n = s.size() < tam ? s.size() : tam - 1;
    memcpy(dest, s.data(), n);
    dest[n] = '\0';
}

// Final step of the name builders: the text leaves as a separate string that the caller must free
// with cad_libera, since the std::string it came from dies with the builder.
static char *nueva(const std::string &s)
{
    return cad_duplica(s.c_str());
}

// The pieces of a path, cut without validation; either slash separates and
// the extension keeps its point.
typedef struct {
    std::string unidad, dir, nombre, ext;
} partes_t;

static partes_t divide_ruta(const char *ruta)
{
    partes_t p;
    // A null path is treated as "", so all four pieces come out empty and the builders need no
    // null test before cutting.
    std::string r = ruta ? ruta : "";
    size_t i = 0;
    if (r.size() >= 2 && r[1] == ':') {
        p.unidad = r.substr(0, 2);
        i = 2;
    }
    size_t ultimo = std::string::npos;
    for (size_t k = i; k < r.size(); k++)
        if (es_separador(r[k])) ultimo = k;
    size_t inicio_nombre = i;
    if (ultimo != std::string::npos) {
        // The directory keeps its closing separator and the extension its point, so unidad + dir +
        // nombre + ext gives back the text exactly. "C:/USR/A.B.DAT" is cut into "C:", "/USR/",
        // "A.B" and ".DAT".
        p.dir = r.substr(i, ultimo + 1 - i);
        inicio_nombre = ultimo + 1;
    }
    // The point is looked for only after the last separator; otherwise "DIR.X/FILE" would take
    // ".X/FILE" as its extension.
    std::string final_ = r.substr(inicio_nombre);
    size_t punto = final_.rfind('.');
    if (punto == std::string::npos) {
        p.nombre = final_;
    } else {
        p.nombre = final_.substr(0, punto);
        p.ext = final_.substr(punto);
    }
    return p;
}

// System form into a buffer that holds any path; "" when even that is short.
static std::vector<char> sistema(const char *ruta)
{
    std::vector<char> buf(VDIR_MAX_RUTA_SISTEMA);
    vdir_ruta_sistema(ruta, buf.data(), buf.size());
    return buf;
}

// The network or drive prefix of ruta and how many characters of ruta it
// takes ("\\server\share" is rebuilt with backslashes whatever the slashes).
static std::string prefijo_unidad(const char *ruta, size_t *consumidos)
{
    *consumidos = 0;
    // A drive letter wins over a network prefix, and a path with neither gives "" with *consumidos
    // at 0. The count refers to the original text, so ruta + *consumidos is always the remainder.
    if (ruta == nullptr) return std::string();
    partes_t p = divide_ruta(ruta);
    if (!p.unidad.empty()) {
        *consumidos = 2;
        return p.unidad;
    }
    size_t red = std::string::npos;
    for (size_t k = 0; k + 1 < p.dir.size(); k++)
        if (es_separador(p.dir[k]) && es_separador(p.dir[k + 1])) {
            red = k;
            break;
        }
    if (red == std::string::npos) return std::string();
    // A double separator counts as a network prefix only at the very start. Further inside it is a
    // failed check, and the path is then handled as having no prefix.
    ASERTO_TEXTO(red == 0, "nombreRed == dir");
    if (red != 0) return std::string();

    // Server and share are the two components after the double separator.
    std::string r = ruta;
    // The scan goes over the whole path, not p.dir, because in "//SRV/DATA" the share stands after
    // the last separator. For "//SRV/DATA/X.DAT" the pieces are "SRV" and "DATA", i ends at 10,
    // the prefix is "\\SRV\DATA" and the remainder "/X.DAT" keeps its leading separator.
    size_t i = 2;
    std::string trozos[2];
    for (int t = 0; t < 2; t++) {
        size_t ini = i;
        while (i < r.size() && !es_separador(r[i])) i++;
        trozos[t] = r.substr(ini, i - ini);
        if (t == 0 && i < r.size()) i++;     // the separator between them
    }
    *consumidos = i;
    return "\\\\" + trozos[0] + "\\" + trozos[1];
}

// ---------------------------------------------------------------- validation

BOOL vdir_caracter_valido(char caracter)
{
    // strchr also finds the terminator of the set, so without the first test '\0' would pass as a
    // valid character.
    return caracter != '\0' && strchr(s_caracteres_validos, caracter) != nullptr ? CIERTO : FALSO;
}

BOOL vdir_caracteres_validos(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == nullptr) return FALSO;
    // An empty text passes, since there is nothing to refuse. The base name check sets its own
    // minimum length, while an empty extension is allowed through here.
    for (const char *c = nombre; *c; c++)
        if (!vdir_caracter_valido(*c)) return FALSO;
    return CIERTO;
}

BOOL vdir_extension_valida(const char *ext)
{
    ASERTO_PUNTERO(ext);
    if (ext == nullptr) return FALSO;
    // The extension comes without its point; a point would fail the character check.
    return strlen(ext) <= 3 && vdir_caracteres_validos(ext) ? CIERTO : FALSO;
}

// Whether the system takes the name for a character device (a device node of
// that name where the program stands).  The name has passed the character
// check, so it is plain ASCII and already its own system form; it is looked
// up as spelled, without the case-blind directory scan of a full conversion,
// since every component of every validated path comes through here.
static bool es_dispositivo_de_caracteres(const char *nombre)
{
    // The lookup is relative to the current directory, so the answer can change with it. A name
    // that does not exist makes stat fail and is not a device.
    struct stat st;
    return ::stat(nombre, &st) == 0 && S_ISCHR(st.st_mode);
}

BOOL vdir_nombre_base_valido(char *nombre)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == nullptr) return FALSO;
    // Trimming comes before the other checks, so that the length and the device comparison see the
    // bare name: "CON  " is refused as "CON", and a text of blanks becomes empty and is refused.
    // The caller's buffer stays trimmed even when the name is refused.
    cad_quita_blancos_finales(nombre);
    size_t n = strlen(nombre);
    if (n < 1 || n > 8 || !vdir_caracteres_validos(nombre)) return FALSO;
    for (const char *d : s_dispositivos)
        if (iguales_sin_caso(nombre, d)) return FALSO;
    if (es_dispositivo_de_caracteres(nombre)) return FALSO;
    return CIERTO;
}

BOOL vdir_nombre_con_extension_valido(const char *nombre_con_extension, char *nombre, char *ext)
{
    if (nombre) nombre[0] = '\0';
    if (ext) ext[0] = '\0';
    ASERTO_PUNTERO(nombre_con_extension);
    if (nombre_con_extension == nullptr) return FALSO;
    size_t n = strlen(nombre_con_extension);
    // Twelve is 8 + 1 + 3. This limit also keeps the memcpy below within base: with no point all
    // 12 characters go there, plus the terminator.
    if (n < 1 || n > 12) return FALSO;

    const char *punto = strrchr(nombre_con_extension, '.');
    char base[13];
    char extension[13];
    // With the last point as the cut, ".DAT" has an empty base and is refused, and so are "." and
    // "..". "DATA." has an empty extension and is accepted, with the same outputs as "DATA".
    size_t lb = punto ? static_cast<size_t>(punto - nombre_con_extension) : n;
    memcpy(base, nombre_con_extension, lb);
    base[lb] = '\0';
    copia_acotada(extension, sizeof extension, punto ? punto + 1 : "");
    if (!vdir_nombre_base_valido(base) || !vdir_extension_valida(extension)) return FALSO;
    // The outputs are filled only after both halves have passed, so a refused name leaves them
    // empty. They receive the trimmed base, which can be shorter than the text before the point.
    copia_acotada(nombre, VDIR_MAX_NOMBRE, base);
    copia_acotada(ext, VDIR_MAX_EXT, extension);
    return CIERTO;
}

BOOL vdir_analiza_ruta(const char *ruta, char *unidad, char *dir, char *nombre, char *ext,
                       BOOL avisar)
{
    // The outputs are cleared before ruta is read, so ruta must not share a buffer with any of
    // them: the path would be cut to nothing before its analysis.
    if (unidad) unidad[0] = '\0';
    if (dir) dir[0] = '\0';
    if (nombre) nombre[0] = '\0';
    if (ext) ext[0] = '\0';
    if (ruta == nullptr) return FALSO;
    size_t longit = strlen(ruta);
    ASERTO_TEXTO(longit < VELK_MAX_PATH, "longit < _MAX_PATH");
    if (longit >= VELK_MAX_PATH) return FALSO;

    std::string r(ruta);
    std::string u;
    size_t i = 0;
    // Only a colon in second place belongs to a drive. Anywhere else it reaches the character
    // check in the loop and is refused there.
    if (r.size() >= 2 && r[1] == ':') {
        if (!es_letra(r[0])) {
            if (avisar) aviso_interno("#885#", CIERTO, r.substr(0, 2).c_str());
            return FALSO;
        }
        u = r.substr(0, 2);
        i = 2;
    }
    const size_t comienzo = i;

    // INICIO differs from TRAS_SEPARADOR so that one leading separator is accepted while two in a
    // row are refused. Network paths such as "\\SRV\DATA" therefore do not pass this analysis,
    // although prefijo_unidad understands them.
    enum { INICIO, TRAS_SEPARADOR, EN_COMPONENTE } estado = INICIO;
    size_t inicio_comp = i;
    char n[VDIR_MAX_NOMBRE], e[VDIR_MAX_EXT];
    for (; i < r.size(); i++) {
        char c = r[i];
        if (es_separador(c)) {
            if (estado == TRAS_SEPARADOR) {
                if (avisar) aviso_interno("#886#", CIERTO, ruta);
                return FALSO;
            }
            if (estado == EN_COMPONENTE) {
                // A component is checked when the separator after it appears; the last one has
                // none and is checked after the loop. As "." and ".." are not valid names,
                // relative steps such as "../X" are refused.
                std::string comp = r.substr(inicio_comp, i - inicio_comp);
                if (!vdir_nombre_con_extension_valido(comp.c_str(), n, e)) {
                    if (avisar) aviso_interno("#1385#", CIERTO, comp.c_str());
                    return FALSO;
                }
            }
            estado = TRAS_SEPARADOR;
            continue;
        }
        if (estado != EN_COMPONENTE) {
            inicio_comp = i;
            estado = EN_COMPONENTE;
        }
        if (!vdir_caracter_valido(c) && c != '.') {
            // The warning shows the text from the start of the offending component to the end of
            // the path, not just the character.
            if (avisar) aviso_interno("#885#", CIERTO, r.c_str() + inicio_comp);
            return FALSO;
        }
    }

    std::string d;
    // n and e still hold the last directory component checked in the loop. Without this reset
    // "USR/VELK/" would return "VELK" as its file name.
    n[0] = e[0] = '\0';
    if (estado == EN_COMPONENTE) {
        std::string comp = r.substr(inicio_comp);
        if (!vdir_nombre_con_extension_valido(comp.c_str(), n, e)) {
            if (avisar) aviso_interno("#1385#", CIERTO, comp.c_str());
            return FALSO;
        }
        // For "C:/USR/FILE.DAT" comienzo is 2 and inicio_comp 7, so the directory is the five
        // characters "/USR/".
        d = r.substr(comienzo, inicio_comp - comienzo);
    } else {
        // The path ended in a separator or had nothing after the drive, so everything left is
        // directory. "" and "C:" arrive here too and count as valid, with an empty name.
        d = r.substr(comienzo);
    }
    copia_acotada(unidad, VDIR_MAX_UNIDAD, u);
    copia_acotada(dir, VELK_MAX_PATH, d);
    copia_acotada(nombre, VDIR_MAX_NOMBRE, n);
    copia_acotada(ext, VDIR_MAX_EXT, e);
    return CIERTO;
}

BOOL vdir_ruta_valida(const char *ruta, BOOL avisar)
{
    return vdir_analiza_ruta(ruta, nullptr, nullptr, nullptr, nullptr, avisar);
}

void vdir_normaliza_nombre(const char *texto, char *buffer, int longitud)
{
    ASERTO_PUNTERO(buffer);
    ASERTO(longitud >= 0);
    if (buffer == nullptr) return;
    if (longitud < 0) longitud = 0;
    // Once the end of texto is reached it is not read again; the remaining positions are treated
    // as blanks, so exactly longitud characters are written.
    bool terminado = texto == nullptr;
    for (int i = 0; i < longitud; i++) {
        char c = ' ';
        if (!terminado) {
            if (texto[i] == '\0') terminado = true;
            else c = texto[i];
        }
        // The switch needs the unsigned value: where char is signed, 0xA0 would be negative and
        // match no case.
        unsigned char u = static_cast<unsigned char>(c);
        // Setting the high bit marks an invalid character, and some marked values then become
        // letters. A blank, 0x20, turns into 0xA0 and so 'A'; '"', 0x22, turns into 0xA2 and so
        // 'O'; a point becomes 0xAE and stays marked. "ab" with longitud 4 gives "ABAA".
        if (vdir_caracter_valido(c)) u = static_cast<unsigned char>(mayuscula(c));
        else u |= 0x80;
        switch (u) {           // blank, '"' and the OEM accented vowels and n-tilde
        case 0xA0: u = 'A'; break;
        case 0xA1: u = 'I'; break;
        case 0xA2: u = 'O'; break;
        case 0xA3: u = 'U'; break;
        case 0xA4: u = 0xA5; break;
        default: break;
        }
        buffer[i] = static_cast<char>(u);
    }
    buffer[longitud] = '\0';
}

// ---------------------------------------------------------------- building names

char *vdir_cambia_extension(const char *nombre, const char *ext)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(ext);
    partes_t p = divide_ruta(nombre);
    std::string e = ext ? ext : "";
    // One leading point is dropped and one added back below, so "BAK" and ".BAK" give the same
    // result. An empty extension, or a lone point, removes the old one together with its point.
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    std::string r = p.unidad + p.dir + p.nombre;
    if (!e.empty()) r += "." + e;
    return nueva(r);
}

char *vdir_ruta_abreviada(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    partes_t p = divide_ruta(nombre);
    // "C:/USR/VELK/FILE.DAT" becomes "C:...\FILE.DAT". The dots appear even when the path had no
    // directory.
    return nueva(p.unidad + "...\\" + p.nombre + p.ext);
}

char *vdir_nombre_y_extension(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    partes_t p = divide_ruta(ruta);
    return nueva(p.nombre + p.ext);
}

// Preconditions shared by vdir_nombre_base and vdir_directorio; returns the
// start of the last component (after the last backslash).
static const char *comprueba_ruta_completa(const char *ruta)
{
    size_t n = strlen(ruta);
    ASERTO(n >= 1 && n <= VELK_MAX_PATH);
    ASERTO(ruta[0] != '.');
    // The n == 0 test comes first so that an empty path does not read the byte before its start.
    ASERTO(n == 0 || ruta[n - 1] != '\\');
    const char *barra = strrchr(ruta, '\\');
    const char *final_ = barra ? barra + 1 : ruta;
    const char *punto = strchr(final_, '.');
    ASERTO(punto == NULL || strlen(punto) <= 4);
    return final_;
}

char *vdir_nombre_base(const char *ruta_completa)
{
    ASERTO_PUNTERO(ruta_completa);
    if (ruta_completa == nullptr) return nueva("");
    const char *final_ = comprueba_ruta_completa(ruta_completa);
    // The cut is at the first point, unlike divide_ruta, which cuts at the last: "A.B.C" gives "A"
    // here and "A.B" there.
    const char *punto = strchr(final_, '.');
    size_t n = punto ? static_cast<size_t>(punto - final_) : strlen(final_);
    return nueva(std::string(final_, n));
}

char *vdir_directorio(const char *ruta_completa)
{
    ASERTO_PUNTERO(ruta_completa);
    if (ruta_completa == nullptr) return nueva("");
    const char *final_ = comprueba_ruta_completa(ruta_completa);
    return nueva(std::string(ruta_completa, static_cast<size_t>(final_ - ruta_completa)));
}

char *vdir_extension_dolar(const char *ext)
{
    ASERTO_PUNTERO(ext);
    std::string e = ext ? ext : "";
    ASERTO(e.size() <= 4);
    if (e.empty()) return nueva(".$");
    // The length counts the point, so 4 means a full three-character extension, whose last
    // character gives way to the mark; a shorter one has room to grow.
    if (e.size() >= 4) e[e.size() - 1] = '$';
    else e += '$';
    return nueva(e);
}

char *vdir_componentes_ruta(const char *ruta, int componentes)
{
    ASERTO_PUNTERO(ruta);
    partes_t p = divide_ruta(ruta);
    std::string r;
    // The pieces are joined in path order whatever the bits, with their own separator and point:
    // 15 rebuilds the path and 12 gives name and extension.
    if (componentes & 1) r += p.unidad;
    if (componentes & 2) r += p.dir;
    if (componentes & 4) r += p.nombre;
    if (componentes & 8) r += p.ext;
    return nueva(r);
}

char *vdir_unidad_de_ruta(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    size_t consumidos;
    return nueva(prefijo_unidad(ruta, &consumidos));
}

char *vdir_sin_unidad(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == nullptr) return nueva("");
    size_t consumidos;
    prefijo_unidad(ruta, &consumidos);
    // Complement of vdir_unidad_de_ruta: "C:\X" gives "\X" here and "C:" there.
    return nueva(ruta + consumidos);
}

char *vdir_unidad_programa(void)
{
    if (!s_unidad_programa_calculada) {
        char modulo[VDIR_MAX_RUTA_SISTEMA];
        char suite[VDIR_MAX_RUTA_SISTEMA];
        std::string u;
        if (plat_ruta_modulo(modulo, sizeof modulo) == 0 &&
            plat_ruta_suite(modulo, suite, sizeof suite) == 0) {
            size_t consumidos;
            u = prefijo_unidad(suite, &consumidos);
        }
        // Used when the module's path cannot be obtained or carries no prefix. The result is
        // cached as well, so a later change of current drive does not alter the answer.
        if (u.empty()) u = std::string(1, plat_unidad_actual()) + ":";
        copia_acotada(s_unidad_programa, sizeof s_unidad_programa, u);
        s_unidad_programa_calculada = CIERTO;
    }
    return cad_duplica(s_unidad_programa);
}

char *vdir_directorio_actual(void)
{
    char linux_[VDIR_MAX_RUTA_SISTEMA];
    char suite[VDIR_MAX_RUTA_SISTEMA];
    if (plat_directorio_actual(linux_, sizeof linux_) != 0 ||
        plat_ruta_suite(linux_, suite, sizeof suite) != 0)
        suite[0] = '\0';
    return cad_duplica(suite);
}

void vdir_ruta_sistema(const char *ruta, char *destino, size_t tam)
{
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(destino);
    if (destino == nullptr || tam == 0) return;
    // Set before the null test, so a caller that passes no path still gets an empty text. The file
    // operations test that first character to detect a failed conversion.
    destino[0] = '\0';
    if (ruta == nullptr) return;
    int cabe = plat_ruta_sistema(ruta, destino, tam);
    ASERTO(cabe == 0);
}

// ---------------------------------------------------------------- files and directories

BOOL vdir_existe_fichero(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    std::vector<char> s = sistema(ruta);
    return s[0] != '\0' && plat_existe(s.data()) ? CIERTO : FALSO;
}

int vdir_acceso(const char *ruta, int modo)
{
    ASERTO_PUNTERO(ruta);
    ASERTO(modo == 0 || modo == 2 || modo == 4 || modo == 6);
    std::vector<char> s = sistema(ruta);
    if (s[0] == '\0') {
        // A path with no system form never reaches the system, so errno is set by hand and the
        // caller sees an ordinary failure with a reason.
        errno = ENOENT;
        return -1;
    }
    int m = F_OK;
    if (modo & 2) m |= W_OK;
    if (modo & 4) m |= R_OK;
    return ::access(s.data(), m) == 0 ? 0 : -1;
}

BOOL vdir_fichero_legible(const char *ruta)
{
    // Permission alone is not enough for a CIERTO: the file must also open, and it is closed again
    // at once.
    if (vdir_acceso(ruta, 4) != 0) return FALSO;
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    if (f == nullptr) return FALSO;
    fclose(f);
    return CIERTO;
}

int32_t vdir_longitud_fichero(const char *ruta)
{
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    lc_fseek(f, 0, SEEK_END);
    // The length is the position after moving to the end, held in 32 signed bits, so the largest
    // that can be returned is 2147483647.
    int32_t longitud = lc_ftell(f);
    lc_fclose(f);
    ASERTO(longitud >= 0);
    return longitud;
}

int vdir_remove(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    std::vector<char> s = sistema(ruta);
    return plat_borra(s.data());
}

int vdir_rename(const char *viejo, const char *nuevo)
{
    ASERTO_PUNTERO(viejo);
    ASERTO_PUNTERO(nuevo);
    std::vector<char> v = sistema(viejo);
    std::vector<char> n = sistema(nuevo);
    if (v[0] == '\0' || n[0] == '\0') {
        errno = ENOENT;
        return -1;
    }
    return plat_renombra(v.data(), n.data());
}

int vdir_mkdir(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    std::vector<char> s = sistema(ruta);
    if (s[0] == '\0') {
        errno = ENOENT;
        return -1;
    }
    return plat_crea_directorio(s.data());
}

int vdir_rmdir(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    std::vector<char> s = sistema(ruta);
    if (s[0] == '\0') {
        errno = ENOENT;
        return -1;
    }
    return plat_borra_directorio(s.data());
}

void vdir_borra_fichero(const char *ruta)
{
    // Nothing to delete is not an error here. A null path also ends at this line, because its
    // system form is empty and counts as not existing.
    if (!vdir_existe_fichero(ruta)) return;
    if (vdir_remove(ruta) != 0) aviso_interno_y_salir(4, "#995#", CIERTO, ruta);
}

void vdir_borra_fichero_avisa(const char *ruta)
{
    if (!vdir_existe_fichero(ruta)) {
        // ruta can still be null on this branch, hence the substitute text; past it the path is
        // known to exist and so is not null.
        aviso_interno("#994#", CIERTO, ruta ? ruta : "");
        return;
    }
    if (vdir_remove(ruta) != 0) aviso_interno_y_salir(4, "#995#", CIERTO, ruta);
}

void vdir_borra_directorio(const char *ruta)
{
    if (!vdir_existe_fichero(ruta)) return;
    if (vdir_rmdir(ruta) != 0) aviso_interno_y_salir(4, "#1623#", CIERTO, ruta);
}

void vdir_borra_directorio_avisa(const char *ruta)
{
    if (!vdir_existe_fichero(ruta)) {
        aviso_interno("#1622#", CIERTO, ruta ? ruta : "");
        return;
    }
    if (vdir_rmdir(ruta) != 0) aviso_interno_y_salir(4, "#1623#", CIERTO, ruta);
}

void vdir_renombra(const char *viejo, const char *nuevo)
{
    // The rename is done outside the check, so it does not depend on what the macro does with its
    // argument.
    int renombrado = vdir_rename(viejo, nuevo);
    ASERTO(renombrado == 0);
}

BOOL vdir_crea_directorio_si_no_existe(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    std::vector<char> s = sistema(ruta);
    if (s[0] == '\0') return FALSO;
    // Only one level is made. An existing directory is a success, which lets vdir_crea_ruta call
    // this for every level of a path; a file of that name goes on to the creation call, whose
    // result decides.
    if (plat_es_directorio(s.data())) return CIERTO;
    return plat_crea_directorio(s.data()) == 0 ? CIERTO : FALSO;
}

BOOL vdir_crea_directorio(const char *ruta)
{
    BOOL creado = vdir_crea_directorio_si_no_existe(ruta);
    ASERTO(creado == CIERTO);
    return creado;
}

BOOL vdir_crea_ruta(const char *ruta, BOOL avisar)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == nullptr) return FALSO;
    size_t consumidos;
    std::string acumulado = prefijo_unidad(ruta, &consumidos);
    std::string resto = ruta + consumidos;

    // Only the directory part: the text after the last separator is a file.
    size_t ultimo = std::string::npos;
    for (size_t k = 0; k < resto.size(); k++)
        if (es_separador(resto[k])) ultimo = k;
    // A bare file name needs no directory, so there is nothing to make and that is a success.
    if (ultimo == std::string::npos) return CIERTO;
    std::string dir = resto.substr(0, ultimo + 1);

    bool primero = true;
    size_t i = 0;
    while (i < dir.size()) {
        size_t ini = i;
        while (i < dir.size() && !es_separador(dir[i])) i++;
        if (i > ini) {
            std::string comp = dir.substr(ini, i - ini);
            if (primero) {
                // The first component gets a separator only if the path had one, so "C:A/X" stays
                // relative to the drive's current directory. "C:/USR/VELK/F.DAT" makes "C:\USR"
                // and then "C:\USR\VELK", parent before child.
                if (es_separador(dir[0])) acumulado += "\\";
                primero = false;
            } else {
                acumulado += "\\";
            }
            acumulado += comp;
            // Levels already made stay in place when a later one fails.
            if (!vdir_crea_directorio_si_no_existe(acumulado.c_str())) {
                if (avisar) aviso_interno("#1385#", CIERTO, acumulado.c_str());
                return FALSO;
            }
        }
        i++;
    }
    return CIERTO;
}

void vdir_crea_directorios_de_fichero(const char *nombreCompletoFichero)
{
    if (!vdir_crea_ruta(nombreCompletoFichero, CIERTO)) ERROR_INTERNO();
}

void vdir_crea_directorios(const char *nombreDirectorio)
{
    ASERTO_PUNTERO(nombreDirectorio);
    if (nombreDirectorio == nullptr) return;
    ASERTO(nombreDirectorio[0] != '\0');
    if (nombreDirectorio[0] == '\0') return;
    std::string d = nombreDirectorio;
    // vdir_crea_ruta drops whatever follows the last separator as a file name; the added one makes
    // the last component count as a directory. back() needs the non-empty text ensured above.
    if (!es_separador(d.back())) d += "\\";
    vdir_crea_directorios_de_fichero(d.c_str());
}

BOOL vdir_espacio_disco(int unidad, uint32_t *clusters_totales, uint32_t *clusters_libres,
                        uint32_t *sectores_por_cluster, uint32_t *bytes_por_sector)
{
    ASERTO(unidad >= 0 && unidad <= 26);
    // All outputs are zeroed before anything can fail, so a FALSO leaves no old figures behind.
    uint32_t *salidas[] = {clusters_totales, clusters_libres, sectores_por_cluster, bytes_por_sector};
    for (uint32_t *s : salidas)
        if (s) *s = 0;
    if (unidad < 0 || unidad > 26) return FALSO;

    char raiz[] = "X:\\";
    // 1 gives 'A' and 3 gives 'C'; 0 asks the platform for the current drive.
    raiz[0] = unidad == 0 ? plat_unidad_actual() : static_cast<char>('A' + unidad - 1);
    std::vector<char> s = sistema(raiz);
    struct statvfs sv;
    if (s[0] == '\0' || ::statvfs(s.data(), &sv) != 0) return FALSO;

    // A cluster is a file-system block; sectors are 512 bytes when the block
    // is made of them.  Counts beyond 32 bits are held at the largest value.
    uint64_t bloque = sv.f_frsize ? sv.f_frsize : sv.f_bsize;
    // A block of 4096 is reported as 8 sectors of 512; one of 1000 is not a multiple of 512 and
    // counts as a single sector of 1000. A zero block gives a zero sector, which the division
    // below avoids.
    uint32_t sector = (bloque >= 512 && bloque % 512 == 0) ? 512 : static_cast<uint32_t>(bloque);
    auto a32 = [](uint64_t v) { return v > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(v); };
    if (clusters_totales) *clusters_totales = a32(sv.f_blocks);
    // f_bavail counts the blocks open to ordinary users, without those reserved for the superuser.
    // To get bytes, a caller must multiply in 64 bits, as the product of these figures easily
    // passes 32.
    if (clusters_libres) *clusters_libres = a32(sv.f_bavail);
    if (sectores_por_cluster) *sectores_por_cluster = sector ? a32(bloque / sector) : 0;
    if (bytes_por_sector) *bytes_por_sector = sector;
    return CIERTO;
}
