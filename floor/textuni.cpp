// textuni.cpp - the one-way floor text file, catalog messages and language
// file names (see textuni.h).
//
// The index holds, per slot 1..s_tuNTextos, its kind in s_tuTipo, the file
// position of its text line in s_tuDir and, once read and kept, the copy in
// s_tuCopia.  Slot 0 is never declared.
#include "textuni.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "velkspy.h"
#include "progvar.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

#define MODULO_FUENTE "textuni (ceGEN)"

#define TU_NINGUNO 0
#define TU_CADA_VEZ 1
#define TU_CONSERVAR 2
#define TU_CONSERVADO 255
#define TU_MAX_PARAMETRO 119
#define CTRL_Z '\x1A'

static FILE *s_tuTextos = NULL;
static int16_t s_tuNTextos = 0;
static uint32_t *s_tuDir = NULL;     // file position of each text line
static char **s_tuCopia = NULL;      // the kept copies (kind 255)
static uint8_t *s_tuTipo = NULL;
static char s_tuBuffer[TU_MAX_TEXTO + 1];
static char s_tuClave[24];

static const char *const s_sufijos[] = {"SP", "FR", "PO", "CA", "IT", "BR", "AR", "MX"};

/* ---------------------------------------------------------------- reading lines */

// Reads the next line whole into `linea`, keeping at most `max` characters
// of it; the line end (LF, CR LF) is not kept, and a Ctrl-Z ends the file.
// FALSO at the end of the file with nothing read.
static BOOL lee_linea(FILE *f, std::string &linea, size_t max)
{
    linea.clear();
    int c;
    BOOL algo = FALSO;
    while ((c = fgetc(f)) != EOF) {
        if (c == CTRL_Z) {
            fseek(f, 0, SEEK_END);
            break;
        }
        algo = CIERTO;
        if (c == '\n')
            break;
        if (linea.size() < max + 1)   // one more, to see a CR before the LF
            linea += (char)c;
    }
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    if (linea.size() > max)
        linea.resize(max);
    return algo || !linea.empty();
}

/* ---------------------------------------------------------------- the index */

// Kind of program from progEje: 1, 2 or 3.
static int tipo_programa(void)
{
    switch (progEje) {
    case 1: case 5: return 1;
    case 2: return 2;
    case 3: case 4: return 3;
    default:
        ERROR_INTERNO();
        return 1;
    }
}

// One declaration line ".nT [param] [param]" of section `seccion`.
static void declara(const std::string &linea, int seccion, int tipo, uint32_t posicion)
{
    // Fields after the '.', runs of blanks counting as one.
    std::string campos[3];
    int n = 0;
    size_t i = 1;
    while (n < 3) {
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t'))
            i++;
        if (i >= linea.size())
            break;
        size_t j = i;
        while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t')
            j++;
        campos[n++] = linea.substr(i, std::min(j - i, (size_t)TU_MAX_PARAMETRO));
        i = j;
    }
    if (n == 0)
        return;
    const long nT = strtol(campos[0].c_str(), NULL, 10);
    BOOL conservar = FALSO, aplica = (seccion == tipo) ? CIERTO : FALSO;
    for (int k = 1; k < n; k++) {
        const std::string &p = campos[k];
        if (p.empty() || p[0] != '/')
            continue;
        const char letra = p.size() > 1 ? p[1] : '\0';
        if (letra == 'C' || letra == 'c') {
            conservar = CIERTO;
        } else if (letra == 'P' || letra == 'p') {
            if (p.find((char)('0' + tipo), 2) != std::string::npos)
                aplica = CIERTO;
        } else {
            aviso_interno("textuni: parametro %s desconocido", FALSO, p.c_str());
        }
    }
    if (nT == 0 || !aplica)
        return;
    // A number outside the slots is reported and skipped: it never reaches
    // the arrays.
    if (nT < 1 || nT > s_tuNTextos) {
        ASERTO_TEXTO(FALSO, "nT <= s_tuNTextos");
        return;
    }
    s_tuTipo[nT] = conservar ? TU_CONSERVAR : TU_CADA_VEZ;
    s_tuDir[nT] = posicion;
}

static void indexa(void)
{
    const int tipo = tipo_programa();
    int seccion = 1;
    std::string linea;
    while (lee_linea(s_tuTextos, linea, TU_MAX_LINEA)) {
        if (linea.empty() || linea[0] == ';' || linea[0] != '.')
            continue;
        if (linea.size() < 2)
            break;                               // "." alone ends the index
        if (linea[1] == 'p' || linea[1] == 'P') {
            seccion = atoi(linea.c_str() + 2);
            continue;
        }
        declara(linea, seccion, tipo, (uint32_t)lc_ftell(s_tuTextos));
    }
}

/* ---------------------------------------------------------------- the text file */

void tu_abre(const char *nombre, int idioma)
{
    char ruta[IDI_MAX_RUTA];
    idi_nombre_fichero(nombre, "MSG", idioma, ruta, sizeof ruta);
    s_tuTextos = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
}

void tu_carga(const char *nombre, int idioma)
{
    const int tipo = tipo_programa();
    tu_cierra();
    s_tuNTextos = tipo == 1 ? 200 : tipo == 2 ? 85 : 55;
    tu_abre(nombre, idioma);
    s_tuDir = (uint32_t *)mem_calloc((size_t)s_tuNTextos + 1, sizeof(uint32_t));
    s_tuCopia = (char **)mem_calloc((size_t)s_tuNTextos + 1, sizeof(char *));
    s_tuTipo = (uint8_t *)mem_calloc((size_t)s_tuNTextos + 1, sizeof(uint8_t));
    indexa();
}

const char *tu_texto(int n)
{
    if (!(s_tuTextos && n >= 1 && n <= s_tuNTextos)) {
        ASERTO_TEXTO(FALSO, "s_tuTextos && nTexto < s_tuNTextos");
        return "";
    }
    switch (s_tuTipo[n]) {
    case TU_NINGUNO:
        aviso_interno("Falta texto %d", FALSO, n);
        return "";
    case TU_CADA_VEZ:
    case TU_CONSERVAR: {
        std::string linea;
        lc_fseek(s_tuTextos, (int32_t)s_tuDir[n], SEEK_SET);
        const BOOL leida = lee_linea(s_tuTextos, linea, TU_MAX_TEXTO);
        ASERTO_TEXTO(leida, "fgets(s_tuBuffer, 120, s_tuTextos)");
        if (s_tuTipo[n] == TU_CADA_VEZ) {
            memcpy(s_tuBuffer, linea.c_str(), linea.size() + 1);
            return s_tuBuffer;
        }
        s_tuCopia[n] = cad_duplica(linea.c_str());
        s_tuTipo[n] = TU_CONSERVADO;
        return s_tuCopia[n];
    }
    case TU_CONSERVADO:
        return s_tuCopia[n];
    default:
        ERROR_INTERNO();
        return NULL;
    }
}

void tu_cierra(void)
{
    if (s_tuTextos != NULL)
        lc_fclose(s_tuTextos);
    if (s_tuTipo != NULL) {
        for (int nText = 1; nText <= s_tuNTextos; nText++) {
            if (s_tuTipo[nText] != TU_CONSERVADO)
                continue;
            ASERTO_TEXTO(s_tuCopia[nText], "s_tuDir[nText]");
            if (s_tuCopia[nText] != NULL)
                cad_libera(s_tuCopia[nText]);
        }
    }
    mem_free(s_tuDir);
    mem_free(s_tuCopia);
    mem_free(s_tuTipo);
    s_tuTextos = NULL;
    s_tuDir = NULL;
    s_tuCopia = NULL;
    s_tuTipo = NULL;
    s_tuNTextos = 0;
}

int16_t tu_num_textos(void)
{
    return s_tuNTextos;
}

/* ---------------------------------------------------------------- catalog messages */

const char *tu_clave_mensaje(int ind)
{
    ASERTO(ind >= 0);
    snprintf(s_tuClave, sizeof s_tuClave, "#%d#", ind);
    return s_tuClave;
}

char *tu_mensaje_vprintf(const char *formato, size_t extra, va_list argumentos)
{
    char *expandido = msg_expande(formato != NULL ? formato : "");
    // extra + length characters, the last of them the terminator.
    size_t tam = extra + strlen(expandido != NULL ? expandido : "");
    if (tam == 0)
        tam = 1;
    char *texto = (char *)mem_calloc(tam, 1);
    if (texto != NULL && expandido != NULL)
        vsnprintf(texto, tam, expandido, argumentos);   // cut to the buffer
    char *resultado = msg_expande(texto != NULL ? texto : "");
    mem_free(texto);
    msg_libera(expandido);
    return resultado;
}

char *tu_mensaje_printf(const char *formato, size_t extra, ...)
{
    va_list args;
    va_start(args, extra);
    char *r = tu_mensaje_vprintf(formato, extra, args);
    va_end(args);
    return r;
}

// The warning goes through the internal-warning box and writes nothing on
// the progress record, which may be NULL: the floor loader hands the
// reader none (its mode, 0, stands in that place).
static void aviso(struct progreso_t *, const char *formato, size_t extra, va_list args)
{
    char *texto = tu_mensaje_vprintf(formato, extra, args);
    aviso_interno("%s: %s", FALSO, msg_texto(TU_CATALOGO_UNIDIR, 983), texto != NULL ? texto : "");
    msg_libera(texto);
}

void tu_aviso(struct progreso_t *progreso, const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    aviso(progreso, formato, 100, args);
    va_end(args);
}

void tu_aviso_n(struct progreso_t *progreso, const char *formato, size_t extra, ...)
{
    va_list args;
    va_start(args, extra);
    aviso(progreso, formato, extra + 50, args);
    va_end(args);
}

/* ---------------------------------------------------------------- language file names */

const char *idi_sufijo(int indice)
{
    return indice >= 0 && indice < 8 ? s_sufijos[indice] : NULL;
}

void idi_nombre_fichero(const char *nombre, const char *ext, int idioma, char *ruta, size_t tamanyo)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL || tamanyo == 0)
        return;
    ruta[0] = '\0';
    if (nombre == NULL || ext == NULL) {
        ASERTO(nombre != NULL && ext != NULL);
        return;
    }
    ASERTO(strlen(nombre) <= 6 && strlen(ext) <= 3);
    const char *sufijo = idi_sufijo(idioma);
    if (sufijo == NULL) {
        ERROR_INTERNO();
        sufijo = s_sufijos[0];
    }
    snprintf(ruta, tamanyo, "\\USR\\VELK\\BRALDEN\\%s%s.%s", nombre, sufijo, ext);
}
