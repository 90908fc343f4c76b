// velkmsg.cpp - message catalogs, token expansion, text groups, test log.
//
// Module state, all process-wide:
//   s_fichMsgAbiertos  pointer array of the open catalogs (fich_msg_t), made
//                      on first use; an exit handler frees it
//   s_TextosActual     index of the current catalog in it, or ULONG_MAX
//   s_idioma           language of every open catalog, -1 while none
//   s_leyendo          set while a catalog file is being opened and read
//   s_tokens           the last token analysis, overwritten by each one
//   s_placeholder      the one buffer of the "msg" + number placeholders
//   s_numGruposTextos, s_numTextos, s_textos
//                      the stack of text groups; both arrays NULL when empty
//
// A catalog is read whole when its base name is first selected in a
// language.  Its count is checked against the bytes the file still holds
// (three at least for each record) before anything is allocated, and every
// counted string is checked by the binary reads, so a damaged catalog stops
// with the read error naming the file instead of a huge allocation or an
// overrun.
//
// While a failed-check report is in course a catalog whose file is missing is
// not opened (the open would end the program from inside the report, before
// its box): the lookup gives the placeholder and the report goes on with it.
// The report's log record is written before its text is built, so nothing of
// it is lost either way, and nothing here reports again.  The same holds
// while another catalog is being opened: the warning of a failed open may
// itself want a catalog, and must not start the same failed open again.
//
// Expansion copies the analysis before it looks up any text: a missing
// number warns, and the warning expands its own format, which overwrites the
// module's analysis state.
#define MODULO_FUENTE "velkmsg (BASICOS)"
#include "velkmsg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat_proceso.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define TEXTO_INDEFINIDO "msg?????"
#define BYTES_MINIMOS_TEXTO 3   // a text record: the unused byte and the length

static array_t *s_fichMsgAbiertos = NULL;
static unsigned long s_TextosActual = ULONG_MAX;
static int16_t s_idioma = -1;
static BOOL s_salida_catalogos = FALSO;
static BOOL s_leyendo = FALSO;

static msg_tokens_t s_tokens;
static char s_placeholder[16];

static uint16_t s_numGruposTextos = 0;
static uint16_t *s_numTextos = NULL;
static char ***s_textos = NULL;
static BOOL s_salida_grupos = FALSO;

// ---------------------------------------------------------------- helpers

static bool es_digito(char c)
{
    return c >= '0' && c <= '9';
}

static const char *placeholder(uint16_t n)
{
    snprintf(s_placeholder, sizeof s_placeholder, "msg%hu", n);
    return s_placeholder;
}

// Language of the international settings, out of range when it does not fit
// (the selection then refuses it).
static int16_t idioma_internacional(void)
{
    int32_t i = Internacional.idioma;
    return (i >= -1 && i <= NUM_IDIOMAS) ? static_cast<int16_t>(i) : NUM_IDIOMAS + 1;
}

// A new string of exactly ancho characters (0: the whole text).
static char *copia_con_ancho(const char *texto, uint16_t ancho)
{
    if (texto == NULL) texto = "";
    if (ancho == 0) return cad_duplica(texto);
    char *r = mem_crea_bytes(static_cast<size_t>(ancho) + 1);
    if (r == NULL) return NULL;
    size_t largo = strnlen(texto, ancho);
    memcpy(r, texto, largo);
    memset(r + largo, ' ', ancho - largo);
    r[ancho] = '\0';
    return r;
}

// ---------------------------------------------------------------- the open set

static void libera_texto(void *texto)
{
    if (texto != NULL) cad_libera(static_cast<char *>(texto));
}

static void libera_catalogo(void *puntero)
{
    fich_msg_t *fich = static_cast<fich_msg_t *>(puntero);
    if (fich == NULL) return;
    if (fich->textos != NULL) arr_DestruirPunteros(fich->textos, libera_texto);
    if (fich->nombre != NULL) cad_libera(fich->nombre);
    mem_free(fich);
}

static void libera_catalogos_al_salir(void)
{
    if (s_fichMsgAbiertos != NULL) arr_DestruirPunteros(s_fichMsgAbiertos, libera_catalogo);
    s_fichMsgAbiertos = NULL;
    s_TextosActual = ULONG_MAX;
    s_idioma = -1;
}

static void crea_conjunto(void)
{
    if (!s_salida_catalogos) {
        atexit(libera_catalogos_al_salir);
        s_salida_catalogos = CIERTO;
    }
    if (s_fichMsgAbiertos == NULL) s_fichMsgAbiertos = arr_Crear(0, elem_PUNTERO, 0);
}

static uint32_t num_abiertos(void)
{
    return s_fichMsgAbiertos != NULL ? arr_GetNumElementos(s_fichMsgAbiertos) : 0;
}

static fich_msg_t *catalogo(unsigned long i)
{
    if (i >= num_abiertos()) return NULL;
    return static_cast<fich_msg_t *>(arr_GetPuntero(s_fichMsgAbiertos, static_cast<uint32_t>(i)));
}

static unsigned long busca_catalogo(const char *nombre)
{
    uint32_t n = num_abiertos();
    for (uint32_t i = 0; i < n; i++) {
        fich_msg_t *f = catalogo(i);
        if (f != NULL && f->nombre != NULL && strcmp(f->nombre, nombre) == 0) return i;
    }
    return ULONG_MAX;
}

// File of a base name in a language.  A base with a drive letter or a network
// directory is taken as it is; any other goes on the suite's drive.
static std::string ruta_catalogo(const char *base, int16_t idioma)
{
    std::string b = base;
    std::string unidad;
    if (b.size() >= 2 && b[1] == ':') {
        unidad = b.substr(0, 2);
        b.erase(0, 2);
    }
    size_t sep = b.find_last_of("\\/");
    std::string dir = sep == std::string::npos ? std::string() : b.substr(0, sep + 1);
    std::string nombre = sep == std::string::npos ? b : b.substr(sep + 1);
    char ext[16];
    snprintf(ext, sizeof ext, ".t%02u", static_cast<unsigned>(idioma));
    if (!unidad.empty() || dir.find("\\\\") != std::string::npos) return unidad + dir + nombre + ext;
    char *programa = vdir_unidad_programa();
    std::string r = std::string(programa != NULL ? programa : "") + dir + nombre + ext;
    if (programa != NULL) cad_libera(programa);
    return r;
}

// Reads the catalog file ruta of base.  The count is checked against what
// the file still holds before the text table is made.
static fich_msg_t *lee_fichero(const char *base, const char *ruta)
{
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);   // a missing one stops here
    lc_fseek(f, 0, SEEK_END);
    int32_t tam = lc_ftell(f);
    lc_fseek(f, 0, SEEK_SET);
    uint32_t n = bin_lee_ulong(f);
    uint32_t quedan = tam > 4 ? static_cast<uint32_t>(tam - 4) : 0;
    if (n > quedan / BYTES_MINIMOS_TEXTO) vio_error_lectura(f);   // a count the file cannot hold

    fich_msg_t *fich = static_cast<fich_msg_t *>(mem_calloc(1, sizeof(fich_msg_t)));
    if (fich == NULL) {
        lc_fclose(f);
        return NULL;
    }
    fich->nombre = cad_duplica(base);
    fich->textos = arr_Crear(n, elem_PUNTERO, 0);
    if (fich->textos != NULL) {
        for (uint32_t i = 0; i < n; i++) {
            (void)bin_lee_byte(f);   // unused
            arr_SetPuntero(fich->textos, i, bin_lee_cadena(f));
        }
    }
    lc_fclose(f);
    return fich;
}

// Reads a whole catalog; NULL only when the file is missing while a report
// is in course or while another catalog is being opened (the stop of that
// open warns, and its warning may want a catalog: without this it could go
// round for ever), or when memory was refused and the report ignored.
static fich_msg_t *lee_catalogo(const char *base)
{
    std::string ruta = ruta_catalogo(base, s_idioma);
    if ((error_en_curso() || s_leyendo) && !vdir_existe_fichero(ruta.c_str())) return NULL;
    BOOL leyendo_antes = s_leyendo;
    s_leyendo = CIERTO;
    fich_msg_t *fich = lee_fichero(base, ruta.c_str());
    s_leyendo = leyendo_antes;
    return fich;
}

// Makes catalogo current; FALSO when no catalog is current afterwards.
static BOOL selecciona(const char *nombre, int16_t idioma)
{
    crea_conjunto();
    if (nombre == NULL) {
        s_TextosActual = ULONG_MAX;
        return FALSO;
    }
    ASERTO(idioma >= -1 && idioma <= NUM_IDIOMAS);
    if (idioma < -1 || idioma > NUM_IDIOMAS) return FALSO;   // nothing changed, nothing chosen
    if (idioma != s_idioma) {
        if (s_idioma != -1) {
            if (s_fichMsgAbiertos != NULL) arr_ReducirPunteros(s_fichMsgAbiertos, 0, libera_catalogo);
            s_TextosActual = ULONG_MAX;
        }
        s_idioma = idioma;
    }
    if (idioma == -1) return FALSO;   // nothing is opened without a language
    s_TextosActual = msg_abre_catalogo(nombre);
    return s_TextosActual != ULONG_MAX;
}

// Selects the catalog that was current before a lookup (NULL: none).
static void restaura(char *previo)
{
    selecciona(previo, s_idioma);
    if (previo != NULL) cad_libera(previo);
}

// ---------------------------------------------------------------- catalog selection

void msg_selecciona_catalogo(const char *catalogo, int16_t idioma)
{
    selecciona(catalogo, idioma);
}

unsigned long msg_abre_catalogo(const char *pszNomBase)
{
    ASERTO_PUNTERO(pszNomBase);
    if (pszNomBase == NULL) return ULONG_MAX;
    crea_conjunto();
    unsigned long i = busca_catalogo(pszNomBase);
    if (i != ULONG_MAX) return i;
    ASERTO(s_idioma != -1);
    if (s_idioma == -1 || s_fichMsgAbiertos == NULL) return ULONG_MAX;

    fich_msg_t *fich = lee_catalogo(pszNomBase);
    if (fich == NULL) return ULONG_MAX;
    arr_AnyadirPuntero(s_fichMsgAbiertos, fich);
    // Looked up again: a report raised while reading may have opened others.
    return busca_catalogo(pszNomBase);
}

fich_msg_t *msg_catalogo_actual(void)
{
    ASERTO(s_fichMsgAbiertos != NULL);
    return catalogo(s_TextosActual);
}

BOOL msg_hay_catalogo_actual(void)
{
    return s_fichMsgAbiertos != NULL && catalogo(s_TextosActual) != NULL;
}

char *msg_nombre_catalogo_actual(void)
{
    fich_msg_t *f = catalogo(s_TextosActual);
    return (f != NULL && f->nombre != NULL) ? cad_duplica(f->nombre) : NULL;
}

// ---------------------------------------------------------------- texts

const char *msg_texto_actual(uint16_t n)
{
    if (n == MSG_TEXTO_INDEFINIDO) return TEXTO_INDEFINIDO;
    fich_msg_t *f = catalogo(s_TextosActual);
    ASERTO_TEXTO(f != NULL, "s_TextosActual != ULONG_MAX");
    if (f == NULL) return placeholder(n);
    if (f->textos == NULL || n >= arr_GetNumElementos(f->textos)) {
        if (conf_modo_normal()) {
            aviso_interno("No existe el mensaje numero %hu", FALSO, n);
        } else {
            // a test run: a number no catalog holds is a fault of the
            // program, reported as one, naming the number and the catalog
            char e[160];
            snprintf(e, sizeof e, "No existe el mensaje numero %hu (%s)", n, f->nombre != NULL ? f->nombre : "");
            error_interno(e, MODULO_FUENTE, __LINE__);
        }
        return placeholder(n);
    }
    const char *t = static_cast<const char *>(arr_GetPuntero(f->textos, n));
    return t != NULL ? t : "";
}

const char *msg_texto(const char *catalogo, uint16_t n)
{
    ASERTO_PUNTERO(catalogo);
    if (n == MSG_TEXTO_INDEFINIDO) return TEXTO_INDEFINIDO;
    if (catalogo == NULL) return placeholder(n);
    char *previo = msg_nombre_catalogo_actual();
    const char *t = selecciona(catalogo, idioma_internacional()) ? msg_texto_actual(n) : placeholder(n);
    restaura(previo);
    return t;
}

char *msg_copia_texto_actual(uint16_t n, uint16_t ancho)
{
    return copia_con_ancho(msg_texto_actual(n), ancho);
}

char *msg_copia_texto(const char *catalogo, uint16_t n, uint16_t ancho)
{
    return copia_con_ancho(msg_texto(catalogo, n), ancho);
}

char *msg_copia_texto_entorno(uint16_t n, uint16_t ancho)
{
    return msg_copia_texto(MSG_CATALOGO_ENTORNO, n, ancho);
}

void msg_libera_copia(char *texto)
{
    ASERTO_PUNTERO(texto);
    if (texto != NULL) cad_libera(texto);
}

// ---------------------------------------------------------------- token analysis

BOOL msg_es_token(const char *posicion)
{
    if (posicion == NULL || posicion[0] != '#' || !es_digito(posicion[1])) return FALSO;
    const char *fin = strchr(posicion + 1, '#');
    if (fin == NULL) return FALSO;
    bool coma = false;
    for (const char *p = posicion + 1; p < fin; p++) {
        if (es_digito(*p)) continue;
        if (*p == ',') {
            if (coma || p == posicion + 1 || p + 1 == fin) return FALSO;
            coma = true;
        } else if (*p == '<' || *p == '|' || *p == '>') {
            if (p[-1] != ',') return FALSO;
        } else {
            return FALSO;
        }
    }
    return CIERTO;
}

uint16_t msg_lee_numero_token(const char **cursor)
{
    ASERTO_PUNTERO(cursor);
    if (cursor == NULL || *cursor == NULL) return 0;
    const char *p = *cursor;
    uint32_t valor = 0;
    int digitos = 0;
    for (; es_digito(*p); p++, digitos++)
        if (digitos < 5) valor = valor * 10 + static_cast<uint32_t>(*p - '0');
    ASERTO(digitos <= 5);
    ASERTO(valor <= USHRT_MAX);
    if (valor > USHRT_MAX) valor = USHRT_MAX;
    *cursor = p;
    return static_cast<uint16_t>(valor);
}

void msg_reinicia_tokens(const char *texto)
{
    memset(&s_tokens, 0, sizeof s_tokens);
    s_tokens.texto = texto;
}

static void anyade_pieza(BOOL token, size_t primero, size_t segundo, BYTE alineacion)
{
    if (s_tokens.num_piezas > MAX_TOKENS_MSG) return;   // not even the spare slot is free
    uint16_t k = s_tokens.num_piezas++;
    s_tokens.es_token[k] = token;
    s_tokens.piezas[k].primero = static_cast<uint16_t>(primero);
    s_tokens.piezas[k].segundo = static_cast<uint16_t>(segundo);
    s_tokens.piezas[k].alineacion = alineacion;
    if (token) s_tokens.num_tokens++;
    else s_tokens.num_literales++;
}

// One pass over a text shorter than 65536 characters.
static void analiza(const char *texto, size_t largo)
{
    size_t inicio = 0;   // start of the literal run in progress
    size_t i = 0;
    while (i < largo) {
        if (!msg_es_token(texto + i)) {
            i++;
            continue;
        }
        size_t necesarias = (i > inicio ? 1 : 0) + 1;
        if (s_tokens.num_piezas + necesarias > MAX_TOKENS_MSG) {
            ASERTO_TEXTO(FALSO, "ntoks < MAX_TOKENS_MSG");
            break;   // the rest of the text stays one literal run
        }
        if (i > inicio) anyade_pieza(FALSO, inicio, i - inicio, 0);

        const char *p = texto + i + 1;
        uint16_t numero = msg_lee_numero_token(&p);
        uint16_t ancho = 0;
        BYTE alineacion = 0;
        ASERTO(*p == '#' || *p == ',');
        if (*p == ',') {
            p++;
            if (*p == '<') alineacion = 0, p++;
            else if (*p == '|') alineacion = 1, p++;
            else if (*p == '>') alineacion = 2, p++;
            ASERTO(es_digito(*p));
            if (es_digito(*p)) ancho = msg_lee_numero_token(&p);
        }
        ASERTO(*p == '#');
        while (*p != '\0' && *p != '#') p++;   // the recognition found a closing sign
        if (*p == '#') p++;
        anyade_pieza(CIERTO, numero, ancho, alineacion);
        i = static_cast<size_t>(p - texto);
        inicio = i;
    }
    if (largo > inicio) anyade_pieza(FALSO, inicio, largo - inicio, 0);
}

uint16_t msg_analiza_tokens(const char *texto, msg_tokens_t *estado)
{
    msg_reinicia_tokens(texto);
    if (texto != NULL) {
        size_t largo = strlen(texto);
        ASERTO(largo <= USHRT_MAX);
        if (largo <= USHRT_MAX) analiza(texto, largo);   // a longer one is left as it is
    }
    if (estado != NULL) *estado = s_tokens;
    return s_tokens.num_tokens;
}

uint16_t msg_num_tokens(const char *texto)
{
    if (texto == NULL || texto[0] == '\0') return 0;
    return msg_analiza_tokens(texto, NULL);
}

// ---------------------------------------------------------------- expansion

// Fills the pieces of an analysed text from the current catalog.
static char *expande(const char *texto, const msg_tokens_t &a)
{
    std::vector<std::string> textos(a.num_piezas);
    size_t total = 0;
    for (uint16_t k = 0; k < a.num_piezas; k++) {
        const msg_pieza_t &p = a.piezas[k];
        if (!a.es_token[k]) {
            total += p.segundo;
            continue;
        }
        textos[k] = msg_texto_actual(p.primero);   // copied at once: it may be a placeholder
        total += p.segundo != 0 ? p.segundo : textos[k].size();
    }

    char *r = mem_crea_bytes(total + 1);
    if (r == NULL) return NULL;
    size_t pos = 0;
    for (uint16_t k = 0; k < a.num_piezas; k++) {
        const msg_pieza_t &p = a.piezas[k];
        if (!a.es_token[k]) {
            memcpy(r + pos, texto + p.primero, p.segundo);
            pos += p.segundo;
            continue;
        }
        const std::string &t = textos[k];
        size_t ancho = p.segundo;
        if (ancho == 0 || ancho <= t.size()) {
            size_t n = ancho == 0 ? t.size() : ancho;
            memcpy(r + pos, t.data(), n);
            pos += n;
            continue;
        }
        size_t relleno = ancho - t.size();
        size_t antes = p.alineacion == 0 ? 0 : (p.alineacion == 1 ? relleno / 2 : relleno);
        memset(r + pos, ' ', antes);
        memcpy(r + pos + antes, t.data(), t.size());
        memset(r + pos + antes + t.size(), ' ', relleno - antes);
        pos += ancho;
    }
    r[pos] = '\0';
    return r;
}

char *msg_expande(const char *pstr)
{
    ASERTO_PUNTERO(pstr);
    if (pstr == NULL) return cad_duplica("");
    msg_tokens_t a;
    msg_analiza_tokens(pstr, &a);
    if (a.num_tokens == 0) return cad_duplica(pstr);
    ASERTO_TEXTO(s_TextosActual != ULONG_MAX, "s_TextosActual != ULONG_MAX");
    if (catalogo(s_TextosActual) == NULL) return cad_duplica(pstr);
    return expande(pstr, a);
}

char *msg_expande_catalogo(const char *catalogo, const char *texto)
{
    ASERTO_PUNTERO(catalogo);
    // A text without tokens needs no catalog: none is opened for it.
    if (catalogo == NULL || texto == NULL || msg_num_tokens(texto) == 0) return msg_expande(texto);
    char *previo = msg_nombre_catalogo_actual();
    char *r = selecciona(catalogo, idioma_internacional()) ? msg_expande(texto) : cad_duplica(texto);
    restaura(previo);
    return r;
}

char *msg_expande_entorno(const char *texto)
{
    return msg_expande_catalogo(MSG_CATALOGO_ENTORNO, texto);
}

void msg_libera(char *pmsg)
{
    ASERTO_PUNTERO(pmsg);
    if (pmsg != NULL) cad_libera(pmsg);
}

// ---------------------------------------------------------------- text groups

static void libera_grupo(uint16_t g)
{
    if (s_textos[g] != NULL) {
        for (uint16_t i = 0; i < s_numTextos[g]; i++)
            if (s_textos[g][i] != NULL) cad_libera(s_textos[g][i]);
        mem_free(s_textos[g]);
    }
}

static void quita_grupo_superior(void)
{
    if (s_numGruposTextos == 0) return;
    libera_grupo(static_cast<uint16_t>(s_numGruposTextos - 1));
    s_numGruposTextos--;
    if (s_numGruposTextos == 0) {
        mem_free(s_numTextos);
        mem_free(s_textos);
        s_numTextos = NULL;
        s_textos = NULL;
    }
}

static void comprueba_grupos_al_salir(void)
{
    if (plat_entorno_definido(CONF_ENPRUEBA))
        ASERTO_TEXTO(s_numGruposTextos == 0 && s_numTextos == NULL && s_textos == NULL,
                     "s_numGruposTextos == 0 && s_numTextos == NULL && s_textos == NULL");
    while (s_numGruposTextos > 0) quita_grupo_superior();
}

void msg_inic_textos(const char *catalogo, uint16_t numTextosFich, const uint16_t *indTextoFich)
{
    ASERTO_PUNTERO(catalogo);
    ASERTO(numTextosFich > 0);
    ASERTO_PUNTERO(indTextoFich);
    if (!s_salida_grupos) {
        atexit(comprueba_grupos_al_salir);
        s_salida_grupos = CIERTO;
    }
    ASERTO(s_numGruposTextos < USHRT_MAX);
    if (s_numGruposTextos == USHRT_MAX) return;

    // After an ignored check the group is still pushed (its texts empty), so
    // that the caller's msg_fin_textos pops what it pushed.
    char **grupo = NULL;
    if (numTextosFich > 0) {
        grupo = static_cast<char **>(mem_calloc(numTextosFich, sizeof(char *)));
        if (grupo == NULL) numTextosFich = 0;
    }
    for (uint16_t i = 0; i < numTextosFich; i++)
        grupo[i] = (catalogo != NULL && indTextoFich != NULL)
                       ? msg_copia_texto(catalogo, indTextoFich[i], 0)
                       : cad_duplica("");

    size_t n = static_cast<size_t>(s_numGruposTextos) + 1;
    uint16_t *cuentas = static_cast<uint16_t *>(mem_realloc(s_numTextos, n * sizeof(uint16_t)));
    if (cuentas != NULL) s_numTextos = cuentas;
    char ***textos = static_cast<char ***>(mem_realloc(s_textos, n * sizeof(char **)));
    if (textos != NULL) s_textos = textos;
    if (cuentas == NULL || textos == NULL) {   // memory refused and the report ignored
        for (uint16_t i = 0; i < numTextosFich; i++)
            if (grupo[i] != NULL) cad_libera(grupo[i]);
        if (grupo != NULL) mem_free(grupo);
        return;
    }
    s_numTextos[s_numGruposTextos] = numTextosFich;
    s_textos[s_numGruposTextos] = grupo;
    s_numGruposTextos++;
}

void msg_inic_textos_entorno(uint16_t numTextosFich, const uint16_t *indTextoFich)
{
    msg_inic_textos(MSG_CATALOGO_ENTORNO, numTextosFich, indTextoFich);
}

const char *msg_texto_grupo(int32_t i, const char *fichero_fuente, int linea)
{
    if (i == -1) return "";
    if (s_numGruposTextos == 0) {
        error_interno("No se ha llamado a msg_inic_textos", fichero_fuente, linea);
        return "";
    }
    uint16_t g = static_cast<uint16_t>(s_numGruposTextos - 1);
    if (i < 0 || i >= s_numTextos[g]) {
        error_interno("Indice de texto incorrecto", fichero_fuente, linea);
        return "";
    }
    const char *t = s_textos[g][i];
    return t != NULL ? t : "";
}

void msg_fin_textos(void)
{
    ASERTO(s_numGruposTextos > 0);
    quita_grupo_superior();
}

uint16_t msg_num_grupos_textos(void)
{
    return s_numGruposTextos;
}

// ---------------------------------------------------------------- test-run message log

void msg_graba_log_test(const char *texto)
{
    ASERTO_TEXTO(plat_entorno_definido(CONF_VELKTEST), "getenv(\"VELKTEST\")");
    std::string registro = "MENSAJE:\r\n";
    for (const char *p = texto != NULL ? texto : ""; *p; p++) {
        if (*p == '\n') registro += '\r';
        registro += *p;
    }
    registro += "\r\n";
    FILE *f = lc_fopen(MSG_FICHERO_LOG_TEST, "a", MODULO_FUENTE, __LINE__);
    lc_fwrite(registro.data(), 1, registro.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
}
