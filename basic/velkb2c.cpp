// velkb2c.cpp - fields of the archive file ARCHIVO.DAT.
//
// A field request is checked (an archive open, a sub-file selected, the
// field inside one sector), positioned, and read into or written from the
// module's field buffer, which the conversion table turns into or from the
// program value.  The buffer holds a whole sector, so no field of a valid
// request can overrun it; a request that fails its checks is not carried
// out.  Conversions that write fill the whole field: the bytes of a field
// that a value does not cover are zero (blanks for padded text), never the
// leftovers of an earlier field.
#define MODULO_FUENTE "velkb2c (BASICOS)"
#include "velkb2c.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"

#define TAM_ENTRADA 16           // a directory entry
#define ENTRADA_FICHERO 16       // byte 0 of a sub-file entry
#define TAM_NOMBRE 8             // a sub-file's name
#define TAM_TEXTO 128            // work buffer of the decimal conversions
#define MAX_SECTOR 65535u

static FILE *s_farea = NULL;                      // the open archive
static char s_ruta[VELK_MAX_PATH];                // its path
static char s_nombre[TAM_NOMBRE + 1];             // the selected sub-file
static uint16_t s_psfichero = 0;                  // its first sector, 0 = none
static uint16_t s_SectBase = 0;                   // sector base of the fields
static uint16_t s_OffBase = 0;                    // offset base of the fields
static unsigned char s_campo[B2C_TAM_SECTOR + 1]; // the field buffer

// ---------------------------------------------------------------- helpers

static uint16_t lee_be16(const unsigned char *p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

static void graba_be16(unsigned char *p, uint16_t v)
{
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v & 0xFF);
}

// Width of the types stored as a byte or a big-endian 16-bit value: 2, or 1
// for any other width (after the failed check when it was not 1).
static uint32_t ancho_entero(uint32_t ancho)
{
    if (ancho == 2) return 2;
    ASERTO_TEXTO(ancho == 1, "tam == sizeof(unsigned char)");
    return 1;
}

static uint32_t lee_sin_signo(const unsigned char *almacenado, uint32_t ancho)
{
    return ancho_entero(ancho) == 2 ? lee_be16(almacenado) : almacenado[0];
}

// A value stored as a whole number is truncated toward zero, so 1.239 in
// hundredths stores 123.  A value meant as exact in decimal may lie a hair
// below its whole number after the binary product (0.29 x 100 gives
// 28.999999999999996): within a few units of the last place it is taken as
// that whole number, so that it does not lose a unit.
static double trunca(double valor)
{
    double entero = std::round(valor);
    if (std::fabs(valor - entero) <= 1e-9 * std::fmax(1.0, std::fabs(entero)))
        return entero;
    return std::trunc(valor);
}

// A value into an unsigned field of 1 or 2 bytes, truncated; a negative
// value or one whose whole part the field cannot hold is a failed check and
// becomes the nearest one inside it.
static void graba_sin_signo(unsigned char *almacenado, uint32_t ancho, double valor)
{
    uint32_t a = ancho_entero(ancho);
    double maximo = a == 2 ? 65535.0 : 255.0;
    double entero = trunca(valor);
    // A negative value is refused even where its truncation is 0; only noise
    // around 0 counts as 0.  NaN fits nowhere.
    bool cabe = valor >= -1e-9 && entero <= maximo;
    ASERTO(cabe);
    if (!cabe) entero = std::isnan(valor) ? 0.0 : (valor < 0.0 ? 0.0 : maximo);
    valor = entero;
    uint16_t v = static_cast<uint16_t>(valor);
    if (a == 2) graba_be16(almacenado, v);
    else almacenado[0] = static_cast<unsigned char>(v);
}

// The text of a decimal field (types 3, 4 and 12), terminated, in texto.
static void texto_campo(const unsigned char *almacenado, uint32_t ancho, char *texto)
{
    ASERTO(ancho < TAM_TEXTO);
    size_t n = ancho < TAM_TEXTO ? ancho : TAM_TEXTO - 1;
    memcpy(texto, almacenado, n);
    texto[n] = '\0';
}

// Leading blanks and a sign, as the standard conversions take them.
static const char *salta_blancos(const char *t, bool *negativo)
{
    while (*t == ' ' || *t == '\t' || *t == '\n' || *t == '\r' || *t == '\f' || *t == '\v') t++;
    *negativo = *t == '-';
    if (*t == '+' || *t == '-') t++;
    return t;
}

// The leading integer of a text, 0 when there is none (as atoi and atol
// read it, in 64 bits so that no field overflows the reading).
static int64_t entero_de_texto(const char *t)
{
    bool negativo;
    t = salta_blancos(t, &negativo);
    int64_t v = 0;
    for (; *t >= '0' && *t <= '9'; t++)
        if (v < INT64_MAX / 100) v = v * 10 + (*t - '0');
    return negativo ? -v : v;
}

// The leading real number of a text in the "C" form, 0 when there is none.
static double real_de_texto(const char *t)
{
    bool negativo;
    t = salta_blancos(t, &negativo);
    double v = 0.0;
    std::from_chars(t, t + strlen(t), v);
    return negativo ? -v : v;
}

// Decimal digits of valor into a field of ancho bytes, followed by a zero
// when there is room.  A value with more digits than the field holds is a
// failed check and becomes the nearest value that fits.
static void graba_texto_entero(unsigned char *almacenado, uint32_t ancho, int64_t valor)
{
    int64_t maximo = 0, minimo = 0;
    uint32_t cifras = ancho < 18 ? ancho : 18;
    for (uint32_t i = 0; i < cifras; i++) maximo = maximo * 10 + 9;
    minimo = cifras > 1 ? -(maximo / 10) : 0;   // the sign takes one byte
    bool cabe = valor >= minimo && valor <= maximo;
    ASERTO(cabe);
    if (!cabe) valor = valor < minimo ? minimo : maximo;
    char texto[32];
    auto r = std::to_chars(texto, texto + sizeof texto, valor);
    size_t n = static_cast<size_t>(r.ptr - texto);
    if (n > ancho) n = ancho;                   // only for a zero-width field
    memcpy(almacenado, texto, n);
}

// The conversion itself; false when the value cannot be converted (nothing
// may then be written).
static bool convierte(int sentido, uint8_t tipo, uint32_t ancho, unsigned char *almacenado,
                      void *valor)
{
    char texto[TAM_TEXTO];
    if (sentido == 0) {
        switch (tipo) {
        case B2C_BYTES:
            memcpy(valor, almacenado, ancho);
            return true;
        case B2C_SHORT:
            *static_cast<int16_t *>(valor) = static_cast<int16_t>(lee_sin_signo(almacenado, ancho));
            return true;
        case B2C_CADENA:
            memcpy(valor, almacenado, ancho);
            static_cast<char *>(valor)[ancho] = '\0';
            return true;
        case B2C_TEXTO_SHORT:
            texto_campo(almacenado, ancho, texto);
            *static_cast<int16_t *>(valor) = static_cast<int16_t>(entero_de_texto(texto));
            return true;
        case B2C_TEXTO_DOUBLE:
            texto_campo(almacenado, ancho, texto);
            *static_cast<double *>(valor) = real_de_texto(texto);
            return true;
        case B2C_CENTESIMAS:
            *static_cast<double *>(valor) = lee_sin_signo(almacenado, ancho) / 100.0;
            return true;
        case B2C_SN:
            switch (almacenado[0]) {
            case 'N': case 'n': *static_cast<int16_t *>(valor) = 0; return true;
            case 'S': case 's': *static_cast<int16_t *>(valor) = 1; return true;
            default: ERROR_INTERNO(); return false;
            }
        case B2C_DIGITO:
            *static_cast<char *>(valor) = static_cast<char>(almacenado[0] - '0');
            return true;
        case B2C_DOUBLE:
            *static_cast<double *>(valor) = lee_sin_signo(almacenado, ancho);
            return true;
        case B2C_CADENA_BLANCOS: {
            char *s = static_cast<char *>(valor);
            memcpy(s, almacenado, ancho);
            s[ancho] = '\0';
            cad_quita_blancos_finales(s);
            return true;
        }
        case B2C_LONG:
            *static_cast<int32_t *>(valor) = static_cast<int32_t>(lee_sin_signo(almacenado, ancho));
            return true;
        case B2C_TEXTO_LONG:
            texto_campo(almacenado, ancho, texto);
            *static_cast<int32_t *>(valor) = static_cast<int32_t>(entero_de_texto(texto));
            return true;
        default:                 // B2C_NINGUNO and beyond the table
            ERROR_INTERNO();
            return false;
        }
    }

    memset(almacenado, 0, ancho);
    switch (tipo) {
    case B2C_BYTES:
        memcpy(almacenado, valor, ancho);
        return true;
    case B2C_SHORT: {
        int16_t v = *static_cast<const int16_t *>(valor);
        // Width 1 keeps the low byte of the value (511 stores FF, -2 FE).
        if (ancho_entero(ancho) == 2) graba_be16(almacenado, static_cast<uint16_t>(v));
        else almacenado[0] = static_cast<unsigned char>(static_cast<uint16_t>(v) & 0xFF);
        return true;
    }
    case B2C_CADENA: {
        const char *s = static_cast<const char *>(valor);
        memcpy(almacenado, s, strnlen(s, ancho));
        return true;
    }
    case B2C_TEXTO_SHORT:
        graba_texto_entero(almacenado, ancho, *static_cast<const int16_t *>(valor));
        return true;
    case B2C_CENTESIMAS:
        graba_sin_signo(almacenado, ancho, *static_cast<const double *>(valor) * 100.0);
        return true;
    case B2C_SN: {
        int16_t v = *static_cast<const int16_t *>(valor);
        if (v != 0 && v != 1) {
            ERROR_INTERNO();
            return false;
        }
        almacenado[0] = v ? 'S' : 'N';
        return true;
    }
    case B2C_DIGITO: {
        char v = *static_cast<const char *>(valor);
        ASERTO(v >= 0 && v <= 9);
        if (v < 0 || v > 9) v = v < 0 ? 0 : 9;
        almacenado[0] = static_cast<unsigned char>('0' + v);
        return true;
    }
    case B2C_DOUBLE:
        graba_sin_signo(almacenado, ancho, *static_cast<const double *>(valor));
        return true;
    case B2C_CADENA_BLANCOS: {
        const char *s = static_cast<const char *>(valor);
        size_t n = strlen(s);
        ASERTO(n <= ancho);
        if (n > ancho) n = ancho;
        memcpy(almacenado, s, n);
        memset(almacenado + n, ' ', ancho - n);
        return true;
    }
    case B2C_TEXTO_LONG:
        graba_texto_entero(almacenado, ancho, *static_cast<const int32_t *>(valor));
        return true;
    default:                     // types 4, 9 and 11 are only read; beyond the table
        ERROR_INTERNO();
        return false;
    }
}

// The checks of a field request; true when it may be carried out.
static bool comprueba(const b2c_dato_t *dato, uint32_t *sector, uint32_t *offset)
{
    ASERTO_TEXTO(dato != NULL, "dato != NULL");
    if (dato == NULL) return false;
    ASERTO_TEXTO(s_farea != NULL, "_farea != NULL");
    ASERTO_TEXTO(s_psfichero != 0, "_psfichero != 0");
    ASERTO(dato->bytes != 0);
    ASERTO(dato->resultado != NULL);
    if (s_farea == NULL || s_psfichero == 0 || dato->bytes == 0 || dato->resultado == NULL)
        return false;
    uint64_t off = static_cast<uint64_t>(s_OffBase) + dato->offset;
    uint64_t fin = off + dato->bytes - 1;
    uint64_t sect = static_cast<uint64_t>(s_SectBase) + dato->sector;
    ASERTO_TEXTO(off != 0, "_OffBase + dato->offset != 0");
    ASERTO_TEXTO(fin <= B2C_TAM_SECTOR, "_OffBase + dato->offset + dato->bytes - 1 <= 256");
    ASERTO_TEXTO(sect <= MAX_SECTOR, "_SectBase + dato->sector <= 65535");
    if (off == 0 || fin > B2C_TAM_SECTOR || sect > MAX_SECTOR) return false;
    *sector = static_cast<uint32_t>(sect);
    *offset = static_cast<uint32_t>(off);
    return true;
}

// ---------------------------------------------------------------- the archive

FILE *b2c_abre_area(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    ASERTO_TEXTO(s_farea == NULL, "_farea == NULL");
    if (ruta == NULL || s_farea != NULL) return s_farea;
    s_farea = lc_fopen(ruta, "rb+", MODULO_FUENTE, __LINE__);
    size_t n = strnlen(ruta, sizeof s_ruta - 1);
    memcpy(s_ruta, ruta, n);
    s_ruta[n] = '\0';
    return s_farea;
}

void b2c_cierra_area(void)
{
    b2c_deselecciona();
    if (s_farea != NULL) lc_fclose(s_farea);
    s_farea = NULL;
    s_ruta[0] = '\0';
}

FILE *b2c_area(void)
{
    return s_farea;
}

const char *b2c_nombre_fichero(void)
{
    return s_nombre;
}

// ---------------------------------------------------------------- selection and bases

uint16_t b2c_selecciona_fichero(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_TEXTO(s_farea != NULL, "_farea != NULL");
    if (nombre == NULL || s_farea == NULL) return 0;
    uint16_t primero = 0;
    b2c_busca_fichero(s_farea, nombre, &primero, NULL);
    s_psfichero = primero;
    s_SectBase = primero;
    s_OffBase = 0;
    size_t n = strnlen(nombre, TAM_NOMBRE);
    memcpy(s_nombre, nombre, n);
    s_nombre[n] = '\0';
    return primero;
}

void b2c_selecciona_sector(uint16_t sector)
{
    s_psfichero = sector;
    s_SectBase = sector;
    s_OffBase = 0;
    s_nombre[0] = '\0';
}

void b2c_fija_sector_base(uint16_t n)
{
    uint32_t base = static_cast<uint32_t>(s_psfichero) + n;
    ASERTO(base <= MAX_SECTOR);
    if (base <= MAX_SECTOR) s_SectBase = static_cast<uint16_t>(base);
}

void b2c_fija_offset_base(uint16_t n)
{
    s_OffBase = n;
}

void b2c_restaura_bases(void)
{
    s_SectBase = s_psfichero;
    s_OffBase = 0;
}

void b2c_deselecciona(void)
{
    s_psfichero = 0;
    s_SectBase = 0;
    s_OffBase = 0;
    s_nombre[0] = '\0';
}

// ---------------------------------------------------------------- fields

void b2c_lee(b2c_dato_t *dato)
{
    uint32_t sector, offset;
    if (!comprueba(dato, &sector, &offset)) return;
    b2c_posiciona(s_farea, static_cast<uint16_t>(sector), static_cast<uint16_t>(offset));
    lc_fread(s_campo, 1, dato->bytes, s_farea, MODULO_FUENTE, __LINE__);
    convierte(0, dato->tipo, dato->bytes, s_campo, dato->resultado);
}

void b2c_graba(b2c_dato_t *dato)
{
    uint32_t sector, offset;
    if (!comprueba(dato, &sector, &offset)) return;
    if (!convierte(1, dato->tipo, dato->bytes, s_campo, dato->resultado)) return;
    b2c_posiciona(s_farea, static_cast<uint16_t>(sector), static_cast<uint16_t>(offset));
    lc_fwrite(s_campo, 1, dato->bytes, s_farea, MODULO_FUENTE, __LINE__);
}

void b2c_lee_dato(void *resultado, uint16_t sector, uint16_t offset, uint32_t bytes, uint8_t tipo)
{
    b2c_dato_t dato = {resultado, sector, offset, bytes, tipo};
    b2c_lee(&dato);
}

void b2c_graba_dato(void *valor, uint16_t sector, uint16_t offset, uint32_t bytes, uint8_t tipo)
{
    b2c_dato_t dato = {valor, sector, offset, bytes, tipo};
    b2c_graba(&dato);
}

// ---------------------------------------------------------------- pieces

// The directory scan: CIERTO with the entry's values when the sub-file is
// listed, FALSO when it is not.
static BOOL busca(FILE *fichero_area, const char *nombre, uint16_t *primer_sector, uint16_t *segundo_valor)
{
    unsigned char entrada[TAM_ENTRADA];
    b2c_posiciona(fichero_area, 0, 1);
    lc_fread(entrada, 1, sizeof entrada, fichero_area, MODULO_FUENTE, __LINE__);
    uint32_t sectores = entrada[1];
    uint32_t num_entradas = sectores > 0 ? sectores * (B2C_TAM_SECTOR / TAM_ENTRADA) - 1 : 0;

    // The directory the header announces must be in the file.
    lc_fseek(fichero_area, 0, SEEK_END);
    int32_t longitud = lc_ftell(fichero_area);
    if (static_cast<int64_t>(TAM_ENTRADA) * (num_entradas + 1) > longitud)
        vio_error_lectura(fichero_area);
    lc_fseek(fichero_area, TAM_ENTRADA, SEEK_SET);

    for (uint32_t i = 0; i < num_entradas; i++) {
        lc_fread(entrada, 1, sizeof entrada, fichero_area, MODULO_FUENTE, __LINE__);
        if (entrada[0] != ENTRADA_FICHERO || entrada[1] != 0) continue;
        if (strncmp(reinterpret_cast<const char *>(entrada + 8), nombre, TAM_NOMBRE) != 0) continue;
        *primer_sector = lee_be16(entrada + 2);
        if (segundo_valor != NULL) *segundo_valor = lee_be16(entrada + 4);
        return CIERTO;
    }
    return FALSO;
}

void b2c_busca_fichero(FILE *fichero_area, const char *nombre, uint16_t *primer_sector,
                       uint16_t *segundo_valor)
{
    ASERTO_PUNTERO(fichero_area);
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(primer_sector);
    if (fichero_area == NULL || nombre == NULL || primer_sector == NULL) return;
    if (busca(fichero_area, nombre, primer_sector, segundo_valor)) {
        b2c_posiciona(fichero_area, *primer_sector, 1);
        return;
    }
    aviso_interno_y_salir(4, "No se encuentra el fichero %s dentro del area", FALSO, nombre);
}

BOOL b2c_existe_fichero(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_TEXTO(s_farea != NULL, "_farea != NULL");
    if (nombre == NULL || s_farea == NULL) return FALSO;
    uint16_t primero = 0;
    return busca(s_farea, nombre, &primero, NULL);
}

void b2c_posiciona(FILE *fichero, uint16_t sector, uint16_t offset)
{
    ASERTO_PUNTERO(fichero);
    ASERTO(offset >= 1);
    if (fichero == NULL || offset < 1) return;
    lc_fseek(fichero, static_cast<int32_t>(sector) * B2C_TAM_SECTOR + offset - 1, SEEK_SET);
}

void b2c_convierte(int sentido, uint8_t tipo, uint32_t ancho, unsigned char *almacenado, void *valor)
{
    ASERTO(sentido == 0 || sentido == 1);
    ASERTO_PUNTERO(almacenado);
    ASERTO_PUNTERO(valor);
    if ((sentido != 0 && sentido != 1) || almacenado == NULL || valor == NULL) return;
    convierte(sentido, tipo, ancho, almacenado, valor);
}

uint16_t invierte_bytes_ushort(uint16_t valor)
{
    return static_cast<uint16_t>((valor >> 8) | (valor << 8));
}
