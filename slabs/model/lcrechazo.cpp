// lcrechazo.cpp - the ending of a refused hand-over (lcrechazo.h).
#define MODULO_FUENTE "losacont (DORVALE)"

#include "lcrechazo.h"

#include <cstdarg>
#include <cstring>

#include "losamsg.h"
#include "veassert.h"
#include "velkmsg.h"

// Ends a refused reading with an exit code and a reason that names the place. Readers record the
// stream, the item position and the group, mesh and slab in the statics here; lc_rechaza turns
// them into text and passes it to termina, which calls the registered ending or logs and exits.
// While watching is on, an exit hook sends stops of the file layer through the same path.
static lc_fin_rechazo_t s_fin = NULL;
static FILE *s_fichero = NULL;
static const char *s_nombre = NULL;
static long s_posItem = 0;
static int32_t s_grupo = -1, s_malla = -1, s_losa = -1;
static BOOL s_terminando = FALSO;   // an ending is in course
static BOOL s_vigila = FALSO;
static error_gancho_salida_t s_ganchoPrevio = NULL;

void lc_pon_fin_rechazo(lc_fin_rechazo_t fin) { s_fin = fin; }

// Forgets the item and place too, so lc_pon_lugar must be called after this, not before.
void lc_pon_fichero_rechazo(FILE *fichero, const char *nombre)
{
    s_fichero = fichero;
    s_nombre = nombre;
    s_posItem = 0;
    s_grupo = s_malla = s_losa = -1;
    s_terminando = FALSO;
}

void lc_marca_item(void)
{
    if (s_fichero == NULL) return;
    long p = ftell(s_fichero);
    // If ftell fails, the previous mark stays.
    if (p >= 0) s_posItem = p;
}

void lc_pon_lugar(int32_t grupo, int32_t malla, int32_t losa)
{
    s_grupo = grupo;
    s_malla = malla;
    s_losa = losa;
}

// The line is counted only when a reason needs it: the stream is read
// again from its start up to the item, then put back where it stood.
uint32_t lc_linea_rechazo(void)
{
    if (s_fichero == NULL) return 0;
    long donde = ftell(s_fichero);
    if (donde < 0 || fseek(s_fichero, 0, SEEK_SET) != 0) return 0;
    uint32_t linea = 1;
    for (long i = 0; i < s_posItem; i++) {
        int c = fgetc(s_fichero);
        if (c == EOF) break;
        if (c == '\n') linea++;
    }
    fseek(s_fichero, donde, SEEK_SET);
    return linea;
}

[[noreturn]] static void termina(int codigo, const char *texto)
{
    // Set before anything else, so that the exit hook, if it runs during this ending, does not
    // begin a second refusal.
    s_terminando = CIERTO;
    if (s_fin != NULL) s_fin(codigo, texto);
    if (texto[0] != '\0') {
        error_graba_log(texto, MODULO_FUENTE, 0);
        fprintf(stderr, "%s\n", texto);
    }
    error_salir(codigo);
}

void lc_rechaza(int codigo, const char *formato, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, formato);
    int n = vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    if (n < 0) texto[0] = '\0';
    size_t l = strlen(texto);
    // snprintf returns the length it wanted, so l may pass the buffer's size; the test before each
    // later part then stops the appending.
    if (s_fichero != NULL && s_nombre != NULL && l < sizeof texto)
        l += (size_t)snprintf(texto + l, sizeof texto - l, " (%s, l\xA1nea %u", s_nombre, lc_linea_rechazo());
    else if (l < sizeof texto)
        l += (size_t)snprintf(texto + l, sizeof texto - l, " (");
    if (s_grupo >= 0 && l < sizeof texto) l += (size_t)snprintf(texto + l, sizeof texto - l, ", grupo %d", s_grupo + 1);
    if (s_malla >= 0 && l < sizeof texto) l += (size_t)snprintf(texto + l, sizeof texto - l, ", malla %d", s_malla + 1);
    if (s_losa >= 0 && l < sizeof texto) l += (size_t)snprintf(texto + l, sizeof texto - l, ", losa %d", s_losa + 1);
    if (l < sizeof texto) snprintf(texto + l, sizeof texto - l, ")");
    // "( , grupo 1)" without a stream reads "(grupo 1)"
    char *p = strstr(texto, " (, ");
    // Drops the two characters ", " after the bracket, moving the terminating zero along with the
    // tail.
    if (p != NULL) memmove(p + 2, p + 4, strlen(p + 4) + 1);
    p = strstr(texto, " ()");
    // With neither stream nor place known, the empty brackets are cut off.
    if (p != NULL) *p = '\0';
    termina(codigo, texto);
}

// The file layer's stop (it has shown its report): ended as a refusal.
static void lectura_detenida(int codigo)
{
    if (s_terminando) {   // the refusal's own ending: the hook it found goes on
        if (s_ganchoPrevio != NULL) s_ganchoPrevio(codigo);
        return;
    }
    // Puts the earlier hook back first, so the exit that ends this refusal goes to that hook.
    lc_vigila_lecturas(FALSO);
    lc_rechaza(LC_RECHAZO_FICHERO, "Valor que no se puede leer (mal escrito, fuera de rango o ausente)");
}

void lc_vigila_lecturas(BOOL vigila)
{
    // Turning it on twice would save lectura_detenida as its own predecessor, and the hook would
    // then call itself without end.
    if (vigila == s_vigila) return;
    s_vigila = vigila;
    if (vigila) {
        s_ganchoPrevio = error_gancho_salida();
        error_registra_gancho_salida(lectura_detenida);
    } else {
        error_registra_gancho_salida(s_ganchoPrevio);
        s_ganchoPrevio = NULL;
    }
}

const char *lc_texto_losas(uint16_t n) { return msg_texto(LOSAS_CATALOGO, n); }

void lc_rechaza_texto(int codigo, uint16_t n, ...)
{
    char texto[1024];
    va_list args;
    va_start(args, n);
    if (vsnprintf(texto, sizeof texto, lc_texto_losas(n), args) < 0) texto[0] = '\0';
    va_end(args);
    // The text is already formatted; passing it through "%s" keeps a '%' in it from being read as
    // a conversion.
    lc_rechaza(codigo, "%s", texto);
}

void lc_rechaza_cancelado(void) { termina(LC_RECHAZO_FICHERO, ""); }
