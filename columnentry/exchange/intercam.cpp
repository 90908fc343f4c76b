// intercam.cpp - line-oriented text interchange files (see intercam.h).
#define MODULO_FUENTE "intercam (ENTPIL2)"
#include "intercam.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "veassert.h"
#include "velkfile.h"
#include "velkftxt.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- reports */

BOOL intc_aviso(uint32_t linea, const char *formato, ...)
{
    // vsnprintf cuts a longer text to INTC_TAM_AVISO - 1 characters and still terminates it, so
    // long field contents cannot overrun the buffer.
    char texto[INTC_TAM_AVISO];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(texto, sizeof texto, formato, ap);
    va_end(ap);
    if (linea > 0)
        aviso_interno("#2283#", CIERTO, (unsigned)linea, texto);
    else
        aviso_interno("#2284#", CIERTO, texto);
    return FALSO;
}

// A report whose text is environment message n with its arguments.
static BOOL aviso_entorno(uint32_t linea, int n, ...)
{
    // The catalog is addressed by a reference between hash signs, so n = 2287 becomes "#2287#".
    // The same string serves as the text when no message comes back.
    char ref[16];
    snprintf(ref, sizeof ref, "#%d#", n);
    char *formato = msg_expande_entorno(ref);
    char texto[INTC_TAM_AVISO];
    va_list ap;
    va_start(ap, n);
    vsnprintf(texto, sizeof texto, formato != NULL ? formato : ref, ap);
    va_end(ap);
    msg_libera(formato);
    // The text is already formatted, so it goes through "%s". Passed as the format itself, a
    // percent sign coming from a file name or a field would be taken as a conversion.
    return intc_aviso(linea, "%s", texto);
}

/* ---------------------------------------------------------------- building */

intercambio_t *intc_crea(const char *nombre, uint16_t version)
{
    intercambio_t *i = new intercambio_t;
    i->nombre = nombre;
    i->version = version;
    i->hay_datos = FALSO;
    return i;
}

// The order of these calls is the order in which intc_graba_fichero writes the types. numCampos is
// what both the writer and the reader hold each record to.
void intc_define_registro(intercambio_t *intercambio, const char *nombre, uint16_t numCampos)
{
    registro_t *r = new registro_t;
    r->nombre = nombre;
    r->numCampos = numCampos;
    intercambio->registros.push_back(r);
}

// Compares without regard to case against n characters of b, which therefore needs no terminator.
// The sizes are compared first, so a key that is only the beginning of another does not match.
static BOOL misma_clave(const std::string &a, const char *b, size_t n)
{
    if (a.size() != n) return FALSO;
    // The casts keep characters above 127 from reaching toupper as negative values, for which its
    // result is undefined.
    for (size_t k = 0; k < n; k++)
        if (toupper((unsigned char)a[k]) != toupper((unsigned char)b[k])) return FALSO;
    return CIERTO;
}

// The first type in definition order wins, so keys that differ only in case would all lead to the
// first one defined.
static registro_t *busca_registro(const intercambio_t *intercambio, const char *clave, size_t n)
{
    for (registro_t *r : intercambio->registros)
        if (misma_clave(r->nombre, clave, n)) return r;
    return NULL;
}

registro_t *intc_registro(const intercambio_t *intercambio, const char *nombre)
{
    registro_t *r = busca_registro(intercambio, nombre, strlen(nombre));
    ASERTO_PUNTERO(r);
    return r;
}

// The record belongs to registro from here on and is freed by intc_libera; the caller only fills
// it. registro must be one of intercambio's own types, since the writer goes through that list
// alone.
dato_registro_t *intc_nuevo_dato(intercambio_t *intercambio, registro_t *registro)
{
    dato_registro_t *d = new dato_registro_t;
    d->linea = 0;
    registro->filas.push_back(d);
    intercambio->hay_datos = CIERTO;
    return d;
}

// Works on a copy because both the bar replacement and the code page conversion change the text in
// place.
void intc_anyade_texto(dato_registro_t *dato, const char *texto)
{
    char *t = cad_duplica(texto != NULL ? texto : "");
    // A bar left in the text would be read back by divide as the end of a field, and the record
    // would then fail the field count.
    for (char *c = t; *c != '\0'; c++)
        if (*c == '|') *c = ' ';
    cad_oem_a_ansi(t, 1);
    dato->campos.push_back(t);
    cad_libera(t);
}

void intc_anyade_ushort(dato_registro_t *dato, uint16_t valor)
{
    char b[16];
    snprintf(b, sizeof b, "%hu", valor);
    dato->campos.push_back(b);
}

// "%g" keeps six significant digits, so 1234.567 travels as 1234.57 and 0.25 as 0.25.
void intc_anyade_real(dato_registro_t *dato, double valor)
{
    char b[64];
    snprintf(b, sizeof b, "%g", valor);
    dato->campos.push_back(b);
}

void intc_anyade_caracter(dato_registro_t *dato, char c)
{
    dato->campos.push_back(std::string(1, c));
}

void intc_anyade_logico(dato_registro_t *dato, BOOL b)
{
    dato->campos.push_back(b ? "S" : "N");
}

/* ---------------------------------------------------------------- writing */

static void graba_linea(FILE *f, const std::string &clave, const std::vector<std::string> &campos)
{
    // Every field is closed by its own bar, the last one too: key GRUPO with 1, A and 3 gives
    // "~GRUPO|1|A|3|". divide counts on that closing bar and drops whatever has none.
    std::string l = "~" + clave + "|";
    for (const std::string &c : campos) l += c + "|";
    // The CR LF is written out here because the file is opened in binary mode, where the library
    // does not translate line ends.
    l += "\r\n";
    fwrite(l.data(), 1, l.size(), f);
}

// Writes to a temporary file and puts it in place of fichero only at the end, once all records are
// out. The VERSION line comes first, then the records type by type in definition order.
void intc_graba_fichero(const char *fichero, const intercambio_t *intercambio)
{
    ASERTO(intercambio->hay_datos);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(fichero, "wb", &temporal);
    char v[16];
    snprintf(v, sizeof v, "%hu", intercambio->version);
    graba_linea(f, "VERSION", {intercambio->nombre, v});
    for (const registro_t *r : intercambio->registros)
        for (const dato_registro_t *d : r->filas) {
            // The record must have been filled completely by now: the reader refuses a line whose
            // field count differs from the type's.
            ASERTO(d->campos.size() == r->numCampos);
            graba_linea(f, r->nombre, d->campos);
        }
    fich_cierra_sustituyendo(f, temporal, fichero);
    cad_libera(temporal);
}

// Accepts NULL. Lists from intc_filtra_datos point into these records, so none of them may be used
// after this call.
void intc_libera(intercambio_t *intercambio)
{
    if (intercambio == NULL) return;
    for (registro_t *r : intercambio->registros) {
        for (dato_registro_t *d : r->filas) delete d;
        delete r;
    }
    delete intercambio;
}

/* ---------------------------------------------------------------- reading the file */

// The file's lines without their ends, up to a Ctrl-Z.  A line of
// INTC_TAM_LINEA characters or more refuses the file at that line.
static BOOL lee_lineas(const char *fichero, std::vector<std::string> &lineas)
{
    FILE *f = lc_fopen_si_existe(fichero, "rb");
    if (f == NULL) return aviso_entorno(0, 235, fichero);
    std::string l;
    BOOL larga = FALSO;
    int c;
    // a line's end: its CR dropped, its length checked
    auto termina = [&]() {
        // The CR goes before the length is checked, so 2047 characters are accepted with either
        // line end, while 2048 are refused.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.size() >= INTC_TAM_LINEA) larga = CIERTO;
        else lineas.push_back(l);
        l.clear();
    };
    // Reading stops at a Ctrl-Z even if bytes follow it, or as soon as a line proves too long.
    while (!larga && (c = fgetc(f)) != EOF && c != 0x1A) {
        if (c == '\n') {
            termina();
            continue;
        }
        l += (char)c;
        // The limit is exceeded by one here on purpose of the check in termina: at exactly 2048
        // characters the last may still be a CR that will be dropped, leaving a valid line of
        // 2047.
        if (l.size() > INTC_TAM_LINEA) larga = CIERTO;   // too long whatever its end: read no further
    }
    // A last line without a line end still counts; an empty rest after the final LF does not add
    // one.
    if (!larga && !l.empty()) termina();
    lc_fclose(f);
    // The refused line was never added to lineas, so its 1-based number is the count of accepted
    // lines plus one.
    if (larga) return aviso_entorno((uint32_t)lineas.size() + 1, 2297, fichero, INTC_TAM_LINEA);
    return CIERTO;
}

typedef struct {
    BOOL registro;                    // begins with "~"
    BOOL con_barra;
    std::string clave;
    std::vector<std::string> campos;
} linea_t;

// A "~" line split: the key up to the first bar, then the texts between
// bars (what follows the last bar is dropped).
static linea_t divide(const std::string &l)
{
    // The empty braces clear both flags, so a comment or blank line returns with registro FALSO
    // and no fields.
    linea_t r{};
    if (l.empty() || l[0] != '~') return r;
    r.registro = CIERTO;
    size_t barra = l.find('|', 1);
    if (barra == std::string::npos) {
        r.clave = l.substr(1);
        return r;
    }
    r.con_barra = CIERTO;
    r.clave = l.substr(1, barra - 1);
    size_t p = barra + 1;
    // For "~GRUPO|1|A|3|" the key ends at the bar in position 6 and the fields are "1", "A" and
    // "3". Two bars together give an empty field, which counts like any other; whether it may be
    // empty is decided when it is read.
    for (size_t q; (q = l.find('|', p)) != std::string::npos; p = q + 1) r.campos.push_back(l.substr(p, q - p));
    return r;
}

static BOOL es_version(const std::string &clave)
{
    return misma_clave(clave, "VERSION", 7);
}

// The decimal integer prefix of a text, kept whole (capped far above the
// 16-bit range so that it never wraps into it).
static uint32_t prefijo_numero(const std::string &t)
{
    uint32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        // Digits past the cap are skipped, so the value stays below 1000000000 and fits 32 bits.
        // "70000" gives 70000, "12a" gives 12, and a text without leading digits gives 0.
        if (v < 100000000u) v = v * 10 + (uint32_t)(c - '0');
    }
    return v;
}

// Looks for the first VERSION line, wherever it stands, and decides by that one alone. It runs
// before any record is stored, so a file of another kind is refused by its name rather than by an
// unknown key.
static BOOL comprueba_version(const std::vector<std::string> &lineas, const intercambio_t *intercambio)
{
    for (size_t k = 0; k < lineas.size(); k++) {
        linea_t l = divide(lineas[k]);
        if (!l.registro || !es_version(l.clave)) continue;
        const uint32_t n = (uint32_t)k + 1;
        if (l.campos.size() != 2) return aviso_entorno(n, 2287, l.clave.c_str(), 2, (int)l.campos.size());
        // The name is compared exactly, case included, unlike the keys.
        if (l.campos[0] != intercambio->nombre)
            return aviso_entorno(n, 2289, intercambio->nombre.c_str(), l.campos[0].c_str());
        const uint32_t v = prefijo_numero(l.campos[1]);
        // Version 0 also stands for a text without leading digits, so neither is accepted.
        // Versions older than the definition's pass; only newer ones are refused.
        if (v == 0) return aviso_entorno(n, 2290, l.campos[1].c_str());
        if (v > intercambio->version) return aviso_entorno(n, 2291, (unsigned)v, (unsigned)intercambio->version);
        return CIERTO;
    }
    return aviso_entorno(0, 2292, "VERSION");
}

// Stops at the first line it refuses. Records stored before that stay in the definition, with
// hay_datos still FALSO, and are released with it by intc_libera.
BOOL intc_lee_fichero(const char *fichero, intercambio_t *intercambio)
{
    ASERTO(!intercambio->hay_datos);
    std::vector<std::string> lineas;
    if (!lee_lineas(fichero, lineas)) return FALSO;
    if (!comprueba_version(lineas, intercambio)) return FALSO;
    for (size_t k = 0; k < lineas.size(); k++) {
        linea_t l = divide(lineas[k]);
        const uint32_t n = (uint32_t)k + 1;
        // Ignored lines still advance k, so the number kept in each record is its real line in the
        // file.
        if (!l.registro) continue;
        if (!l.con_barra) return aviso_entorno(n, 2287, l.clave.c_str(), 1, 0);
        // The version has already been checked, and VERSION is not among the defined types, so
        // without this skip it would be reported as an unknown key.
        if (es_version(l.clave)) continue;
        registro_t *r = busca_registro(intercambio, l.clave.c_str(), l.clave.size());
        if (r == NULL) return aviso_entorno(n, 2288, l.clave.c_str());
        if (l.campos.size() != r->numCampos)
            return aviso_entorno(n, 2287, l.clave.c_str(), (int)r->numCampos, (int)l.campos.size());
        dato_registro_t *d = new dato_registro_t;
        d->linea = n;
        // The texts are moved, not copied; l.campos must not be used after this, which is why the
        // count is compared first.
        d->campos = std::move(l.campos);
        r->filas.push_back(d);
    }
    intercambio->hay_datos = CIERTO;
    return CIERTO;
}

/* ---------------------------------------------------------------- fields */

uint32_t intc_num_datos(const registro_t *registro) { return (uint32_t)registro->filas.size(); }

dato_registro_t *intc_dato(const registro_t *registro, uint32_t i)
{
    ASERTO(i < registro->filas.size());
    // Tested again after the assertion so that a bad index yields NULL, which campo_de checks,
    // instead of a read outside the vector.
    return i < registro->filas.size() ? registro->filas[i] : NULL;
}

// The text of field campo of record i, or NULL after the report of an
// empty field that may not be empty; *vacio set when it may.
static const std::string *campo_de(const registro_t *registro, uint32_t i, uint16_t campo, BOOL *vacio,
                                   const dato_registro_t **dato)
{
    const dato_registro_t *d = intc_dato(registro, i);
    if (d == NULL || campo >= d->campos.size()) {
        ERROR_INTERNO();
        return NULL;
    }
    *dato = d;
    // The pointer leads into the record itself, so it holds only while the record exists and its
    // fields are unchanged.
    const std::string *t = &d->campos[campo];
    // Set in both cases, so the caller need not clear its flag beforehand.
    if (vacio != NULL) *vacio = t->empty() ? CIERTO : FALSO;
    if (t->empty() && vacio == NULL) {
        aviso_entorno(d->linea, 2285, (int)campo, registro->nombre.c_str());
        return NULL;
    }
    return t;
}

// "%hu" without its wrap: optional blanks and "+", digits, at most 65535.
static BOOL escanea_ushort(const char *t, uint16_t *valor)
{
    while (isspace((unsigned char)*t)) t++;
    if (*t == '+') t++;
    if (!isdigit((unsigned char)*t)) return FALSO;
    uint32_t v = 0;
    for (; isdigit((unsigned char)*t); t++) {
        // Checking after each digit keeps v far from overflow: "65536" reaches 6553, then 65536,
        // and is refused. "-1" already failed at the digit test. Text after the digits is ignored,
        // so "12a" gives 12.
        v = v * 10 + (uint32_t)(*t - '0');
        if (v > 65535u) return FALSO;
    }
    *valor = (uint16_t)v;
    return CIERTO;
}

BOOL intc_lee_campo(const registro_t *registro, uint32_t i, uint16_t campo, const char *formato, void *valor,
                    BOOL *vacio)
{
    const dato_registro_t *d = NULL;
    const std::string *t = campo_de(registro, i, campo, vacio, &d);
    if (t == NULL) return FALSO;
    // An empty field gets here only when the caller passed vacio. It succeeds with valor
    // untouched, so a default put there beforehand survives.
    if (t->empty()) return CIERTO;
    BOOL bien;
    // "%hu" is handled apart from sscanf for the range check. For other formats valor must point
    // to the type the format names, as the compiler cannot check it through the void pointer.
    if (strcmp(formato, "%hu") == 0)
        bien = escanea_ushort(t->c_str(), (uint16_t *)valor);
    else
        bien = sscanf(t->c_str(), formato, valor) == 1 ? CIERTO : FALSO;
    if (!bien) return aviso_entorno(d->linea, 2286, (int)campo, registro->nombre.c_str());
    return CIERTO;
}

BOOL intc_lee_ushort(const registro_t *r, uint32_t i, uint16_t campo, uint16_t *valor, BOOL *vacio)
{
    return intc_lee_campo(r, i, campo, "%hu", valor, vacio);
}

BOOL intc_lee_real(const registro_t *r, uint32_t i, uint16_t campo, double *valor, BOOL *vacio)
{
    return intc_lee_campo(r, i, campo, "%lf", valor, vacio);
}

BOOL intc_lee_caracter(const registro_t *r, uint32_t i, uint16_t campo, char *valor, BOOL *vacio)
{
    return intc_lee_campo(r, i, campo, "%c", valor, vacio);
}

BOOL intc_lee_logico(const registro_t *r, uint32_t i, uint16_t campo, BOOL *valor, BOOL *vacio)
{
    const dato_registro_t *d = NULL;
    const std::string *t = campo_de(r, i, campo, vacio, &d);
    if (t == NULL) return FALSO;
    if (t->empty()) return CIERTO;
    // Only the first character counts, and only in capitals.
    if ((*t)[0] == 'S') *valor = CIERTO;
    else if ((*t)[0] == 'N') *valor = FALSO;
    else return FALSO;   // the caller's own message follows
    return CIERTO;
}

BOOL intc_lee_texto(const registro_t *r, uint32_t i, uint16_t campo, uint16_t longMax, char **texto, BOOL *vacio)
{
    const dato_registro_t *d = NULL;
    *texto = NULL;
    const std::string *t = campo_de(r, i, campo, vacio, &d);
    if (t == NULL) return FALSO;
    std::string s = *t;
    // Cutting is a warning, not a failure: the report's FALSO is dropped and the shortened text is
    // returned with CIERTO.
    if (longMax > 0 && s.size() > longMax) {
        aviso_entorno(d->linea, 2324, (int)campo, r->nombre.c_str(), (int)longMax);
        s.resize(longMax);
    }
    *texto = cad_duplica(s.c_str());
    // Undoes the conversion made by intc_anyade_texto, so the program again holds the text in its
    // own code page.
    cad_ansi_a_oem(*texto);
    return CIERTO;
}

/* ---------------------------------------------------------------- checks */

uint32_t intc_numero_campo(const dato_registro_t *dato, uint16_t campo)
{
    // A field that does not exist gives 0, the same as one without digits, so a numbering based at
    // 1 refuses both.
    return campo < dato->campos.size() ? prefijo_numero(dato->campos[campo]) : 0;
}

BOOL intc_comprueba_num_datos(const intercambio_t *intercambio, const char *nombre, uint32_t n)
{
    const registro_t *r = intc_registro(intercambio, nombre);
    if (r == NULL) return FALSO;
    if (r->filas.size() != n) return aviso_entorno(0, 2293, (unsigned)n, r->nombre.c_str(), (unsigned)r->filas.size());
    return CIERTO;
}

// Accepts the records in any order provided their numbers are base..base + n - 1, once each. With
// base 1 and n 3, the order 3, 1, 2 passes; 1, 2, 2 is refused at the third record with 2295, and
// 1, 2, 4 with 2294.
BOOL intc_comprueba_numeracion_lista(const intc_lista_t &lista, const char *etiqueta, uint16_t campo, uint32_t base,
                                     uint32_t n)
{
    if (lista.size() != n) return aviso_entorno(0, 2293, (unsigned)n, etiqueta, (unsigned)lista.size());
    if (n == 0) return CIERTO;
    std::vector<char> marcas(n, 0);
    for (const dato_registro_t *d : lista) {
        const uint32_t v = intc_numero_campo(d, campo);
        // v < base must be tested first: the subtraction is unsigned and would otherwise wrap to a
        // huge value. It also guards the index into marcas.
        if (v < base || v - base >= n)
            return aviso_entorno(d->linea, 2294, etiqueta, (unsigned)v, (unsigned)base, (unsigned)(base + n - 1));
        if (marcas[v - base]) return aviso_entorno(d->linea, 2295, etiqueta, (unsigned)v);
        marcas[v - base] = 1;
    }
    for (uint32_t k = 0; k < n; k++)
        if (!marcas[k]) return aviso_entorno(0, 2296, etiqueta, (unsigned)(base + k));
    return CIERTO;
}

BOOL intc_comprueba_numeracion(const intercambio_t *intercambio, const char *nombre, uint16_t campo, uint32_t base,
                               uint32_t n)
{
    // The filter value -1 takes in every record, so the filter field 0 is not looked at.
    return intc_comprueba_numeracion_filtrada(intercambio, nombre, 0, -1, campo, base, n);
}

static void filtra_en(const registro_t *r, uint16_t campoFiltro, int32_t valorFiltro, intc_lista_t &lista)
{
    ASERTO(valorFiltro == -1 || campoFiltro < r->numCampos);
    // Records are appended after what lista already holds, in their stored order; the check over
    // two types relies on this to join both in one list.
    for (dato_registro_t *d : r->filas)
        if (valorFiltro == -1 || intc_numero_campo(d, campoFiltro) == (uint32_t)valorFiltro) lista.push_back(d);
}

intc_lista_t *intc_filtra_datos(const intercambio_t *intercambio, const char *nombre, uint16_t campoFiltro,
                                int32_t valorFiltro)
{
    intc_lista_t *lista = new intc_lista_t;
    const registro_t *r = intc_registro(intercambio, nombre);
    if (r != NULL) filtra_en(r, campoFiltro, valorFiltro, *lista);
    return lista;
}

// Deletes only the vector of pointers; the records remain with their types.
void intc_libera_lista(intc_lista_t *lista) { delete lista; }

BOOL intc_comprueba_numeracion_filtrada(const intercambio_t *intercambio, const char *nombre, uint16_t campoFiltro,
                                        int32_t valorFiltro, uint16_t campo, uint32_t base, uint32_t n)
{
    const registro_t *r = intc_registro(intercambio, nombre);
    if (r == NULL) return FALSO;
    intc_lista_t lista;
    filtra_en(r, campoFiltro, valorFiltro, lista);
    return intc_comprueba_numeracion_lista(lista, r->nombre.c_str(), campo, base, n);
}

// Checks one numbering shared by two types. For a column of three floors, TRAMO_PILAR_RECT on
// floors 1 and 3 and TRAMO_PILAR_CIRC on floor 2 pass together with base 1 and n 3, though neither
// type would pass alone.
BOOL intc_comprueba_numeracion_dos_registros(const intercambio_t *intercambio, const char *nombre1,
                                             const char *nombre2, uint16_t campoFiltro, int32_t valorFiltro,
                                             uint16_t campo, uint32_t base, uint32_t n)
{
    const registro_t *r1 = intc_registro(intercambio, nombre1);
    const registro_t *r2 = intc_registro(intercambio, nombre2);
    if (r1 == NULL || r2 == NULL) return FALSO;
    intc_lista_t lista;
    filtra_en(r1, campoFiltro, valorFiltro, lista);
    filtra_en(r2, campoFiltro, valorFiltro, lista);
    // The reports name both keys, since a missing or repeated number cannot be laid to one of the
    // two types.
    const std::string etiqueta = r1->nombre + "," + r2->nombre;
    return intc_comprueba_numeracion_lista(lista, etiqueta.c_str(), campo, base, n);
}
