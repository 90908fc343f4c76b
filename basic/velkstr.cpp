// velkstr.cpp - the suite's string toolkit (cad_).
//
// Every result string is a zero-filled block of checked memory with room for
// exactly its characters and the terminator, unless a function says
// otherwise.  Lengths are measured with size_t and every copy is bounded by
// them, so that a failed check answered with Ignore (a NULL string, a count
// past the end, a text wider than its column) leads to a clamped result and
// never to an overrun.  A NULL where a string is required is reported and
// then read as the empty string.
//
// Departure: the OEM-to-ANSI table (sentido 1) has 40 rows and lacks Á, Í,
// Ú, ³ and the line characters that the catalogs and titles use, which
// then showed as '?' in every window and box; those the table lacks take the
// code page's own mapping (plat_oem_a_ansi), the table's rows stay as they are.
#define MODULO_FUENTE "velkstr (BASICOS)"

#include "velkstr.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "plat_cp.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"

#define TAM_FORMATO 6000      // buffer of cad_formato, terminator included
#define MAX_PRIMEROS 20000    // cad_primeros_caracteres takes shorter texts only
#define MAX_PALABRAS 1000     // cad_divide_en_palabras takes shorter texts only
#define CARACTER_SUBRAYADO ((char)196)   // OEM single horizontal line

// ---------------------------------------------------------------------------
// Private helpers
// ---------------------------------------------------------------------------

// The text to work on: NULL (already reported by the caller) reads as "".
static const char *s_texto(const char *p)
{
    return p != NULL ? p : "";
}

// A zeroed heap string with room for n characters; NULL only when the user
// ignored an exhausted-memory report.
static char *s_nueva(size_t n)
{
    return (char *)mem_calloc(n + 1, 1);
}

// A heap string holding the n bytes at org.
static char *s_copia_n(const char *org, size_t n)
{
    char *res = s_nueva(n);
    if (res != NULL && n > 0)
        memcpy(res, org, n);
    return res;
}

static char s_mayuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

static unsigned char s_minuscula(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? (unsigned char)(c - 'A' + 'a') : c;
}

// True when p lies inside the text [txt, txt + len], terminator included.
static bool s_dentro(const char *txt, size_t len, const char *p)
{
    std::less_equal<const char *> le;
    return le(txt, p) && le(p, txt + len);
}

// Shrinks (or grows) a heap string's block to hold n characters; the old
// block stays when the allocator hands back NULL.
static void s_ajusta_bloque(char **org, size_t n)
{
    char *nuevo = (char *)mem_realloc(*org, n + 1);
    if (nuevo != NULL)
        *org = nuevo;
}

// Replaces num characters from comienzo by sustituto; both already clamped
// to the text.  sustituto may point into *org itself.
static void s_sustituye(char **org, size_t comienzo, size_t num, const char *sustituto)
{
    const std::string sust(sustituto);   // survives a move of *org
    const size_t len = strlen(*org);
    const size_t len_sust = sust.size();
    const size_t nueva_len = len - num + len_sust;

    if (len_sust > num) {
        char *nuevo = (char *)mem_realloc(*org, nueva_len + 1);
        if (nuevo == NULL)
            return;
        *org = nuevo;
    }
    char *s = *org;
    if (len_sust != num)
        memmove(s + comienzo + len_sust, s + comienzo + num, len - comienzo - num + 1);
    if (len_sust > 0)
        memcpy(s + comienzo, sust.data(), len_sust);
    if (len_sust < num)
        s_ajusta_bloque(org, nueva_len);
}

// Appends one entry (owned by the array from now on) to a line array.
static int32_t s_anyade_entrada(char ***texto, char *entrada, int32_t *numlineas)
{
    int32_t n = *numlineas;
    if (*texto == NULL || n < 0)
        n = 0;
    char **nuevo = (char **)mem_realloc(*texto, ((size_t)n + 1) * sizeof(char *));
    if (nuevo == NULL) {
        if (entrada != NULL)
            mem_free(entrada);
        return *numlineas;
    }
    nuevo[n] = entrada;
    *texto = nuevo;
    *numlineas = n + 1;
    return *numlineas;
}

// The text padded to longitud characters: `izquierda` blanks, the text (cut
// to what is left when it is too wide), then blanks to `total` characters.
static char *s_compone(const char *texto, size_t len, size_t izquierda, size_t total)
{
    char *res = s_nueva(total);
    if (res == NULL)
        return NULL;
    memset(res, ' ', total);
    if (izquierda > total)
        izquierda = total;
    if (len > total - izquierda)
        len = total - izquierda;
    if (len > 0)
        memcpy(res + izquierda, texto, len);
    return res;
}

// ---------------------------------------------------------------------------
// Creation, release, tests and comparison
// ---------------------------------------------------------------------------

char *cad_duplica(const char *org)
{
    ASERTO_PUNTERO(org);
    const char *t = s_texto(org);
    return s_copia_n(t, strlen(t));
}

void cad_libera(char *str)
{
    ASERTO_PUNTERO(str);
    if (str != NULL)
        mem_free(str);
}

char *cad_crea_repetida(unsigned short n, char caracter)
{
    ASERTO(caracter != '\0');
    char *res = s_nueva(n);
    if (res != NULL && caracter != '\0')
        memset(res, caracter, n);
    return res;
}

char *cad_formato(const char *formato, ...)
{
    ASERTO_PUNTERO(formato);
    char buffer[TAM_FORMATO];
    buffer[0] = '\0';
    if (formato != NULL) {
        va_list args;
        va_start(args, formato);
        int result = vsnprintf(buffer, sizeof buffer, formato, args);
        va_end(args);
        // A cut output is reported as the original's formatter did: -1.
        if (result >= TAM_FORMATO)
            result = -1;
        ASERTO(result >= 0);
        buffer[TAM_FORMATO - 1] = '\0';
    }
    return s_copia_n(buffer, strlen(buffer));
}

void cad_anyade(char **org, const char *str)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(str);
    if (org == NULL)
        return;
    const char *t = s_texto(str);
    if (*org == NULL) {
        *org = s_copia_n(t, strlen(t));
        return;
    }
    const std::string anyadido(t);   // str may lie inside *org
    const size_t len = strlen(*org);
    char *nuevo = (char *)mem_realloc(*org, len + anyadido.size() + 1);
    if (nuevo == NULL)
        return;
    memcpy(nuevo + len, anyadido.c_str(), anyadido.size() + 1);
    *org = nuevo;
}

void cad_a_mayusculas(char *cadena)
{
    ASERTO_PUNTERO(cadena);
    if (cadena == NULL)
        return;
    for (char *p = cadena; *p != '\0'; p++)
        *p = s_mayuscula(*p);
}

BOOL cad_es_cadena_en_blanco(const char *cadena)
{
    ASERTO_PUNTERO(cadena);
    const char *t = s_texto(cadena);
    const size_t num_caracteres = strlen(t);
    for (size_t i = 0; i < num_caracteres; i++) {
        if (t[i] == '\n')
            ASERTO(i + 1 == num_caracteres);
        else if (t[i] != ' ')
            return FALSO;
    }
    return CIERTO;
}

BOOL cad_es_subcadena(const char *str, const char *subc)
{
    ASERTO_PUNTERO(str);
    ASERTO_PUNTERO(subc);
    return strstr(s_texto(str), s_texto(subc)) != NULL ? CIERTO : FALSO;
}

BOOL cad_es_subcadena_may_o_min(const char *str, const char *subc)
{
    ASERTO_PUNTERO(str);
    ASERTO_PUNTERO(subc);
    std::string a(s_texto(str)), b(s_texto(subc));
    for (char &c : a)
        c = s_mayuscula(c);
    for (char &c : b)
        c = s_mayuscula(c);
    return a.find(b) != std::string::npos ? CIERTO : FALSO;
}

BOOL cad_es_subcadena_inicial(const char *org, const char *inicial)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(inicial);
    const char *t = s_texto(org), *i = s_texto(inicial);
    const size_t len_i = strlen(i);
    if (len_i > strlen(t))
        return FALSO;
    return memcmp(t, i, len_i) == 0 ? CIERTO : FALSO;
}

BOOL cad_es_subcadena_final(const char *org, const char *final)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(final);
    const char *t = s_texto(org), *f = s_texto(final);
    const size_t len = strlen(t), len_f = strlen(f);
    if (len_f > len)
        return FALSO;
    return memcmp(t + len - len_f, f, len_f) == 0 ? CIERTO : FALSO;
}

BOOL cad_cadenas_iguales(const char *cad1, const char *cad2)
{
    ASERTO_PUNTERO(cad1);
    ASERTO_PUNTERO(cad2);
    return strcmp(s_texto(cad1), s_texto(cad2)) == 0 ? CIERTO : FALSO;
}

BOOL cad_cadenas_iguales_may_o_min(const char *cad1, const char *cad2)
{
    return cad_cadenas_compara(cad1, cad2) == 0 ? CIERTO : FALSO;
}

int cad_cadenas_compara(const char *cad1, const char *cad2)
{
    ASERTO_PUNTERO(cad1);
    ASERTO_PUNTERO(cad2);
    const unsigned char *a = (const unsigned char *)s_texto(cad1);
    const unsigned char *b = (const unsigned char *)s_texto(cad2);
    for (;; a++, b++) {
        const unsigned char ca = s_minuscula(*a), cb = s_minuscula(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == '\0')
            return 0;
    }
}

// ---------------------------------------------------------------------------
// Cutting and editing
// ---------------------------------------------------------------------------

char *cad_primeros_caracteres(const char *org, unsigned short num_caracteres)
{
    ASERTO_PUNTERO(org);
    const char *t = s_texto(org);
    const size_t longitud = strlen(t);
    ASERTO(longitud > 0);
    ASERTO(longitud < MAX_PRIMEROS);
    ASERTO(num_caracteres > 0);
    ASERTO(num_caracteres <= longitud);
    const size_t n = num_caracteres <= longitud ? num_caracteres : longitud;
    return s_copia_n(t, n);
}

char *cad_ultimos_caracteres(const char *org, unsigned short num_caracteres)
{
    ASERTO_PUNTERO(org);
    const char *t = s_texto(org);
    const size_t longitud = strlen(t);
    ASERTO(num_caracteres > 0);
    ASERTO(num_caracteres <= longitud);
    const size_t n = num_caracteres <= longitud ? num_caracteres : longitud;
    return s_copia_n(t + longitud - n, n);
}

void cad_quita_subcadena_inicial(char **org, const char *inicial)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(inicial);
    if (org == NULL || *org == NULL || inicial == NULL)
        return;
    const BOOL esta = cad_es_subcadena_inicial(*org, inicial);
    ASERTO_TEXTO(esta, "cad_es_subcadena_inicial(*org, inicial)");
    if (!esta)
        return;   // nothing to cut; cutting past the end would overrun
    const char *resto = *org + strlen(inicial);
    char *nueva = s_copia_n(resto, strlen(resto));
    if (nueva == NULL)
        return;
    mem_free(*org);
    *org = nueva;
}

void cad_quita_subcadena_final(char **org, const char *final)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(final);
    if (org == NULL || *org == NULL || final == NULL)
        return;
    const BOOL esta = cad_es_subcadena_final(*org, final);
    ASERTO_TEXTO(esta, "cad_es_subcadena_final(*org, final)");
    if (!esta)
        return;
    const size_t nueva_len = strlen(*org) - strlen(final);
    (*org)[nueva_len] = '\0';
    s_ajusta_bloque(org, nueva_len);
}

void cad_quita_subcadenas_extremas(char **org, const char *inicial, const char *final)
{
    cad_quita_subcadena_inicial(org, inicial);
    cad_quita_subcadena_final(org, final);
}

void cad_sustituye_tramo(char **org, unsigned short comienzo, unsigned short num_caracteres,
                         const char *sustituto)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(sustituto);
    if (org == NULL)
        return;
    ASERTO_PUNTERO(*org);
    if (*org == NULL)
        return;
    const size_t longitud = strlen(*org);
    ASERTO((size_t)comienzo + num_caracteres <= longitud);
    const size_t inicio = comienzo <= longitud ? comienzo : longitud;
    const size_t num = num_caracteres <= longitud - inicio ? num_caracteres : longitud - inicio;
    s_sustituye(org, inicio, num, s_texto(sustituto));
}

char *cad_reemplaza(char **texto_completo, const char *subcadena_a_buscar,
                    const char *subcadena_a_reemplazar, const char *desde)
{
    ASERTO_PUNTERO(texto_completo);
    ASERTO_PUNTERO(subcadena_a_buscar);
    ASERTO_PUNTERO(subcadena_a_reemplazar);
    if (texto_completo == NULL)
        return NULL;
    ASERTO_PUNTERO(*texto_completo);
    if (*texto_completo == NULL)
        return NULL;
    const char *buscar = s_texto(subcadena_a_buscar);
    const size_t longitud = strlen(*texto_completo);
    const char *inicio = *texto_completo;
    if (desde != NULL) {
        const bool desde_en_texto = s_dentro(*texto_completo, longitud, desde);
        ASERTO(desde_en_texto);
        if (desde_en_texto)
            inicio = desde;
    }
    const char *hallado = strstr(inicio, buscar);
    if (hallado == NULL)
        return NULL;
    const size_t posicion = (size_t)(hallado - *texto_completo);
    s_sustituye(texto_completo, posicion, strlen(buscar), s_texto(subcadena_a_reemplazar));
    return *texto_completo + posicion;
}

void cad_quita_blancos_iniciales(char *cad)
{
    ASERTO_PUNTERO(cad);
    if (cad == NULL)
        return;
    const size_t blancos = strspn(cad, " ");
    if (blancos > 0)
        memmove(cad, cad + blancos, strlen(cad + blancos) + 1);
}

void cad_quita_blancos_finales(char *cad)
{
    ASERTO_PUNTERO(cad);
    if (cad == NULL)
        return;
    size_t len = strlen(cad);
    while (len > 0 && cad[len - 1] == ' ')
        cad[--len] = '\0';
}

char *cad_duplica_sin_blancos_finales(const char *org)
{
    ASERTO_PUNTERO(org);
    const char *t = s_texto(org);
    size_t len = strlen(t);
    while (len > 0 && t[len - 1] == ' ')
        len--;
    return s_copia_n(t, len);
}

char *cad_abrevia(const char *cad_a_abreviar, unsigned short tamMaxCad_destino, BOOL rellenar)
{
    ASERTO_PUNTERO(cad_a_abreviar);
    ASERTO(tamMaxCad_destino >= 4);
    const char *t = s_texto(cad_a_abreviar);
    const size_t tam = tamMaxCad_destino >= 4 ? tamMaxCad_destino : 4;
    const size_t len = strlen(t);

    std::string res;
    if (len > tam) {
        res.assign(t, tam - 4);
        res += "...";
    } else {
        res.assign(t, len);
    }
    if (rellenar && res.size() < tam)
        res.append(tam - res.size(), ' ');
    return s_copia_n(res.data(), res.size());
}

// ---------------------------------------------------------------------------
// Layout for text listings
// ---------------------------------------------------------------------------

char *cad_rellena_blancos(const char *cadena, unsigned short longitud)
{
    const char *t = s_texto(cadena);
    const size_t size = longitud, len = strlen(t);
    ASERTO(size >= len);
    return s_compone(t, len, 0, size);
}

char *cad_alinea_derecha(const char *cadena, unsigned short longitud)
{
    const char *t = s_texto(cadena);
    const size_t size = longitud, len = strlen(t);
    ASERTO(size >= len);
    return s_compone(t, len, size >= len ? size - len : 0, size);
}

char *cad_centra(const char *cadena, unsigned short longitud, BOOL completar)
{
    const char *t = s_texto(cadena);
    const size_t size = longitud, len = strlen(t);
    ASERTO(size >= len);
    const size_t izquierda = size >= len ? (size - len) / 2 : 0;
    const size_t ancho = len < size ? len : size;
    return s_compone(t, len, izquierda, completar ? size : izquierda + ancho);
}

char *cad_subrayado(const char *org)
{
    ASERTO_PUNTERO(org);
    const char *t = s_texto(org);
    const size_t len = strlen(t);
    char *res = s_nueva(len);
    if (res == NULL)
        return NULL;
    const size_t primero = strspn(t, " ");
    size_t fin = len;
    while (fin > primero && t[fin - 1] == ' ')
        fin--;
    memset(res, ' ', len);
    if (fin > primero)
        memset(res + primero, CARACTER_SUBRAYADO, fin - primero);
    return res;
}

// ---------------------------------------------------------------------------
// Lists of texts and line arrays
// ---------------------------------------------------------------------------

char *cad_lista_textos(const char *cabecera, const char *const *txt, unsigned short n)
{
    ASERTO_PUNTERO(cabecera);
    std::string res(s_texto(cabecera));
    if (n == 0) {
        ASERTO(txt == NULL);
        return s_copia_n(res.data(), res.size());
    }
    ASERTO_PUNTERO(txt);
    if (txt == NULL)
        return s_copia_n(res.data(), res.size());

    // The language's " and " joins the last two; one text needs none.
    char *conjuncion = n >= 2 ? msg_expande_entorno(" #800# ") : NULL;
    for (unsigned short i = 0; i < n; i++) {
        ASERTO_PUNTERO(txt[i]);
        if (i > 0)
            res += (i + 1 == n) ? s_texto(conjuncion) : ", ";
        res += s_texto(txt[i]);
    }
    if (conjuncion != NULL)
        msg_libera(conjuncion);
    return s_copia_n(res.data(), res.size());
}

int32_t cad_anyade_linea(char ***texto, const char *linea, int32_t *numlineas)
{
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(numlineas);
    if (texto == NULL || numlineas == NULL)
        return numlineas != NULL ? *numlineas : 0;
    // A count that does not match the array would index past its end.
    ASERTO(*texto != NULL ? *numlineas > 0 : *numlineas == 0);
    char *copia = NULL;
    if (linea != NULL) {
        copia = s_copia_n(linea, strlen(linea));
        if (copia == NULL)
            return *numlineas;
    }
    return s_anyade_entrada(texto, copia, numlineas);
}

int32_t cad_anyade_linea_msg(char ***texto, const char *str, int32_t *numlineas)
{
    ASERTO_PUNTERO(str);
    char *expandido = msg_expande(s_texto(str));
    const int32_t n = cad_anyade_linea(texto, expandido != NULL ? expandido : "", numlineas);
    if (expandido != NULL)
        msg_libera(expandido);
    return n;
}

void cad_libera_lineas(int32_t nlineas, char **lista)
{
    ASERTO(nlineas >= 0);
    if (nlineas <= 0) {
        // A split array whose only entry is its closing NULL comes back here
        // with a count of 0; any other array with no count is a lost count.
        ASERTO(lista == NULL || lista[0] == NULL);
        if (lista != NULL)
            mem_free(lista);
        return;
    }
    ASERTO_PUNTERO(lista);
    if (lista == NULL)
        return;
    for (int32_t i = 0; i < nlineas; i++)
        if (lista[i] != NULL)
            mem_free(lista[i]);
    mem_free(lista);
}

int32_t cad_divide_por_caracter(const char *txt, char separador, char ***lista)
{
    ASERTO_PUNTERO(txt);
    ASERTO_PUNTERO(lista);
    if (lista == NULL)
        return 0;
    *lista = NULL;
    int32_t n = 0;
    const char *t = s_texto(txt);
    const char *pieza = t;
    for (const char *p = t; *p != '\0'; p++) {
        if (*p == separador) {
            s_anyade_entrada(lista, s_copia_n(pieza, (size_t)(p - pieza)), &n);
            pieza = p + 1;
        }
    }
    if (*pieza != '\0')
        s_anyade_entrada(lista, s_copia_n(pieza, strlen(pieza)), &n);
    return s_anyade_entrada(lista, NULL, &n);
}

int32_t cad_divide_en_lineas(const char *txt, char separador, char ***lista)
{
    ASERTO_PUNTERO(txt);
    ASERTO_PUNTERO(lista);
    if (lista == NULL)
        return 0;
    *lista = NULL;
    int32_t n = 0;
    std::string copia(s_texto(txt));
    while (!copia.empty() && copia.back() == ' ')
        copia.pop_back();

    size_t inicio = 0;
    for (;;) {
        const size_t sep = copia.find(separador, inicio);
        std::string pieza;
        if (sep == std::string::npos) {
            pieza = copia.substr(inicio);
            const size_t len = pieza.size();
            ASERTO(len > 0);
        } else {
            pieza = copia.substr(inicio, sep - inicio);
            const size_t i = pieza.size();
            ASERTO(i > 0);
        }
        char *expandida = msg_expande(pieza.c_str());
        cad_anyade_linea(lista, expandida != NULL ? expandida : "", &n);
        if (expandida != NULL)
            msg_libera(expandida);
        if (sep == std::string::npos)
            break;
        inicio = sep + 1;
    }
    return n;
}

int32_t cad_divide_en_palabras(const char *txt, char ***lista)
{
    ASERTO_PUNTERO(txt);
    ASERTO_PUNTERO(lista);
    if (lista == NULL)
        return 0;
    std::string copia(s_texto(txt));
    const size_t primero = copia.find_first_not_of(' ');
    copia.erase(0, primero == std::string::npos ? copia.size() : primero);
    while (!copia.empty() && copia.back() == ' ')
        copia.pop_back();
    const size_t len = copia.size();
    ASERTO(len > 0);
    ASERTO_TEXTO(len < MAX_PALABRAS, "len < 1000");

    std::string reducida;   // every run of blanks becomes one blank
    for (char c : copia)
        if (c != ' ' || reducida.empty() || reducida.back() != ' ')
            reducida += c;
    return cad_divide_en_lineas(reducida.c_str(), ' ', lista);
}

int32_t cad_divide_parrafos(const char *texto, char ***lineas)
{
    ASERTO_PUNTERO(lineas);
    if (lineas == NULL)
        return 0;
    *lineas = NULL;
    if (texto == NULL || texto[0] == '\0')
        return 0;
    const size_t len = strlen(texto);
    ASERTO_TEXTO(len < MAX_PALABRAS, "strlen(texto) < 1000");
    std::vector<std::string> palabras;
    const char *c = texto;
    while (*c != '\0') {
        while (*c == ' ')
            c++;
        const char *inicio = c;
        while (*c != '\0' && *c != ' ')
            c++;
        if (c > inicio)
            palabras.emplace_back(inicio, (size_t)(c - inicio));
    }
    if (palabras.empty())
        palabras.emplace_back();   // a text of blanks: one empty line
    char **lista = (char **)mem_calloc(palabras.size(), sizeof(char *));
    if (lista == NULL)
        return 0;
    for (size_t i = 0; i < palabras.size(); i++)
        lista[i] = s_copia_n(palabras[i].data(), palabras[i].size());
    *lineas = lista;
    return (int32_t)palabras.size();
}

// ---------------------------------------------------------------------------
// Fields and words
// ---------------------------------------------------------------------------

// The end of the field starting at campo: its separator or the terminator.
static const char *s_fin_campo(const char *campo, char separador)
{
    while (*campo != '\0' && *campo != separador)
        campo++;
    return campo;
}

char *cad_campo_n(const char *cadena, char separador, unsigned short num)
{
    ASERTO_PUNTERO(cadena);
    const char *campo = s_texto(cadena);
    const char *fin = s_fin_campo(campo, separador);
    while (num > 0) {
        if (*fin == '\0') {
            ASERTO(num == 0);   // asked past the last field: the last one it is
            break;
        }
        campo = fin + 1;
        fin = s_fin_campo(campo, separador);
        num--;
    }
    return s_copia_n(campo, (size_t)(fin - campo));
}

char *cad_campo(unsigned short numCampo, const char *CamposStr, const char *seps)
{
    ASERTO(numCampo > 0);
    ASERTO_PUNTERO(CamposStr);
    ASERTO_PUNTERO(seps);
    if (numCampo == 0)
        return NULL;
    const char *s = s_texto(seps);
    const char *p = s_texto(CamposStr);
    // The tokenizer's rules: leading separators skipped, runs count as one.
    for (unsigned short i = 1;; i++) {
        p += strspn(p, s);
        if (*p == '\0')
            return NULL;
        const size_t len = strcspn(p, s);
        if (i == numCampo)
            return s_copia_n(p, len);
        p += len;
    }
}

char *cad_busca_palabra(const char *cadena, const char *palabra)
{
    ASERTO_PUNTERO(cadena);
    ASERTO_PUNTERO(palabra);
    if (cadena == NULL || palabra == NULL)
        return NULL;
    ASERTO(palabra[0] != '\0');
    if (palabra[0] == '\0')
        return NULL;   // an empty word would be found forever at the same place
    const size_t len = strlen(palabra);
    const char *p = strstr(cadena, palabra);
    while (p != NULL) {
        if (cad_es_palabra_completa(cadena, p, palabra))
            return (char *)p;
        p = strstr(p + len, palabra);
    }
    return NULL;
}

BOOL cad_es_palabra_completa(const char *cadena, const char *comienzo_palabra, const char *palabra)
{
    ASERTO_PUNTERO(cadena);
    ASERTO_PUNTERO(comienzo_palabra);
    ASERTO_PUNTERO(palabra);
    if (cadena == NULL || comienzo_palabra == NULL || palabra == NULL)
        return FALSO;
    if (comienzo_palabra > cadena && cad_es_caracter_de_palabra(comienzo_palabra[-1]))
        return FALSO;
    // The occurrence is followed by whatever comes after the word's length,
    // read no further than the text's end.
    const size_t len = strlen(palabra);
    if (strnlen(comienzo_palabra, len) < len)
        return FALSO;
    return cad_es_caracter_de_palabra(comienzo_palabra[len]) ? FALSO : CIERTO;
}

BOOL cad_es_caracter_de_palabra(char caracter)
{
    const unsigned char c = (unsigned char)caracter;
    return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
               ? CIERTO
               : FALSO;
}

// ---------------------------------------------------------------------------
// Code pages
// ---------------------------------------------------------------------------

// A conversion table for the bytes from 0x80 up; 0 marks a byte it lacks.
typedef std::array<unsigned char, 128> tabla_t;

namespace {
struct fila_t {
    unsigned char de, a;
};
}   // namespace

template <size_t N>
static tabla_t s_construye(const fila_t (&filas)[N])
{
    tabla_t t{};
    for (const fila_t &f : filas)
        t[f.de - 0x80] = f.a;
    return t;
}

// Table 1: OEM (850) to ANSI (1252).
static const fila_t s_filas_oem_ansi[] = {
    {128, 199}, {129, 252}, {130, 233}, {131, 226}, {132, 227}, {133, 224}, {135, 231},
    {136, 234}, {137, 235}, {138, 232}, {139, 239}, {140, 238}, {141, 236}, {142, 195},
    {144, 201}, {147, 244}, {148, 245}, {149, 242}, {150, 251}, {151, 249}, {153, 213},
    {160, 225}, {161, 237}, {162, 243}, {163, 250}, {164, 241}, {165, 209}, {166, 170},
    {167, 186}, {168, 191}, {173, 161}, {174, 171}, {175, 187}, {224, 211}, {227, 210},
    {237, 216}, {239, 180}, {248, 176}, {250, 183}, {253, 178},
};

// Table 2: OEM to plain ASCII.
static const fila_t s_filas_oem_ascii[] = {
    {128, 'C'}, {129, 'u'}, {130, 'e'}, {131, 'a'}, {132, 'a'}, {133, 'a'}, {135, 'c'},
    {136, 'e'}, {137, 'e'}, {138, 'e'}, {139, 'i'}, {140, 'i'}, {141, 'i'}, {142, 'A'},
    {144, 'E'}, {147, 'o'}, {148, 'o'}, {149, 'o'}, {150, 'u'}, {151, 'u'}, {153, 'O'},
    {160, 'a'}, {161, 'i'}, {162, 'o'}, {163, 'u'}, {164, 'n'}, {165, 'N'}, {166, 'a'},
    {167, 'o'}, {174, '<'}, {175, '>'}, {224, 'O'}, {227, 'O'}, {248, 'o'}, {250, 'x'},
    {253, '2'},
};

// Table 3: ANSI to OEM.  Not the inverse of table 1.
static const fila_t s_filas_ansi_oem[] = {
    {145, 96},  {146, 239}, {160, 32},  {161, 173}, {162, 189}, {163, 156}, {164, 207},
    {165, 190}, {166, 221}, {169, 184}, {170, 166}, {171, 174}, {172, 170}, {173, 45},
    {174, 41},  {176, 248}, {177, 241}, {178, 253}, {179, 51},  {180, 239}, {181, 230},
    {183, 250}, {186, 167}, {187, 175}, {188, 171}, {189, 172}, {190, 243}, {191, 168},
    {192, 65},  {193, 65},  {194, 65},  {195, 142}, {196, 142}, {197, 143}, {198, 148},
    {199, 128}, {200, 69},  {201, 69},  {202, 69},  {203, 69},  {204, 73},  {205, 73},
    {206, 73},  {207, 73},  {209, 165}, {210, 79},  {211, 79},  {212, 226}, {213, 153},
    {214, 153}, {216, 237}, {217, 85},  {218, 85},  {219, 85},  {220, 85},  {221, 237},
    {222, 231}, {223, 223}, {224, 133}, {225, 160}, {226, 131}, {227, 132}, {228, 132},
    {229, 134}, {231, 135}, {232, 138}, {233, 130}, {234, 136}, {235, 137}, {236, 141},
    {237, 161}, {238, 140}, {239, 139}, {241, 164}, {242, 149}, {243, 162}, {244, 147},
    {245, 148}, {246, 148}, {247, 246}, {248, 237}, {249, 151}, {250, 163}, {251, 150},
    {252, 129}, {253, 236}, {254, 231}, {255, 152},
};

static const tabla_t s_oem_ansi = s_construye(s_filas_oem_ansi);
static const tabla_t s_oem_ascii = s_construye(s_filas_oem_ascii);
static const tabla_t s_ansi_oem = s_construye(s_filas_ansi_oem);

// Looks a byte up; one the table lacks is 0 here.
static unsigned char s_busca(const tabla_t &tabla, unsigned char c)
{
    return c < 0x80 ? c : tabla[c - 0x80];
}

// Conversion of text: a byte the table lacks becomes the fallback character,
// since texts from files and from the system may hold any byte.
static unsigned char s_convierte(const tabla_t &tabla, unsigned char c)
{
    const unsigned char r = s_busca(tabla, c);
    return r != 0 ? r : (unsigned char)VELKSTR_SUSTITUTO;
}

// The table of an OEM sentido, NULL for 0 (unchanged) or an unknown one.
static const tabla_t *s_tabla_sentido(int sentido)
{
    switch (sentido) {
    case 0:
        return NULL;
    case 1:
        return &s_oem_ansi;
    case 2:
        return &s_oem_ascii;
    default:
        ERROR_INTERNO();
        return NULL;
    }
}

// OEM to ANSI: table 1, and for the characters it lacks (Á, Í, Ú, ³, the
// line characters...) the code page's own mapping, so that the texts of the
// catalogs reach a window or a box as themselves and never as '?'.
static unsigned char s_convierte_sentido(const tabla_t *tabla, unsigned char c)
{
    if (tabla == &s_oem_ansi && s_busca(*tabla, c) == 0)
        return plat_oem_a_ansi(c);
    return s_convierte(*tabla, c);
}

unsigned char cad_convierte_caracter(unsigned char caracter, int sentido)
{
    const tabla_t *tabla = s_tabla_sentido(sentido);
    return tabla != NULL ? s_convierte_sentido(tabla, caracter) : caracter;
}

void cad_oem_a_ansi(char *str, int sentido)
{
    ASERTO_PUNTERO(str);
    const tabla_t *tabla = s_tabla_sentido(sentido);   // an unknown one reported once
    if (str == NULL || tabla == NULL)
        return;
    for (char *p = str; *p != '\0'; p++)
        *p = (char)s_convierte_sentido(tabla, (unsigned char)*p);
}

unsigned char cad_caracter_ansi_a_oem(unsigned char caracter)
{
    return s_convierte(s_ansi_oem, caracter);
}

void cad_ansi_a_oem(char *str)
{
    ASERTO_PUNTERO(str);
    if (str == NULL)
        return;
    for (char *p = str; *p != '\0'; p++)
        *p = (char)s_convierte(s_ansi_oem, (unsigned char)*p);
}

unsigned char cad_convierte_caracter_ansi(unsigned char caracter, BOOL comprobar)
{
    const unsigned char r = s_busca(s_ansi_oem, caracter);
    if (r != 0)
        return r;
    if (comprobar)
        ASERTO(caracter < 0x80);
    return caracter;
}

BOOL cad_caracter_necesita_conversion(unsigned char caracter)
{
    return cad_convierte_caracter_ansi(caracter, FALSO) != caracter ? CIERTO : FALSO;
}

BOOL cad_necesita_conversion_oem(const char *cadena)
{
    ASERTO_PUNTERO(cadena);
    for (const char *p = s_texto(cadena); *p != '\0'; p++)
        if (cad_caracter_necesita_conversion((unsigned char)*p))
            return CIERTO;
    return FALSO;
}

std::string cad_formato_texto(const char *fmt, ...)
{
    va_list a;
    va_start(a, fmt);
    va_list b;
    va_copy(b, a);
    const int n = vsnprintf(NULL, 0, fmt, a);
    va_end(a);
    std::string t(n > 0 ? (size_t)n : 0, '\0');
    if (n > 0) vsnprintf(t.data(), (size_t)n + 1, fmt, b);
    va_end(b);
    return t;
}
