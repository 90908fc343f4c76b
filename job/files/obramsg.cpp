// obramsg.cpp - test switches, column-entry catalog and resource file of
// the job module.
#define MODULO_FUENTE "obramsg (ENTPIL2)"

#include "obramsg.h"

#include <cstdlib>

#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

// ---------------------------------------------------------------- switches

typedef struct {
    // Starts CIERTO in each static record, so the first call does the reading and every later call
    // returns the kept value.
    BOOL sin_leer;   // the variable has not been read yet
    BOOL valor;
} interruptor_t;

// Only the variable's existence counts: VAR=0 or an empty value gives CIERTO. A change to the
// environment after the first call is not seen.
static BOOL lee_interruptor(interruptor_t *i, const char *variable)
{
    if (i->sin_leer) {
        i->valor = getenv(variable) != NULL ? CIERTO : FALSO;
        i->sin_leer = FALSO;
    }
    return i->valor;
}

// The static record sits inside the generated function, so each switch remembers its own variable
// independently of the others.
#define INTERRUPTOR(funcion, variable)                  \
    BOOL funcion(void)                                  \
    {                                                   \
        static interruptor_t s_i = {CIERTO, FALSO};     \
        return lee_interruptor(&s_i, variable);         \
    }

INTERRUPTOR(ep2_hay_enprueba, "ENPRUEBA")
INTERRUPTOR(ep2_hay_avisos_barras, "AVISOS_BARRAS")
INTERRUPTOR(ep2_hay_mas_secciones, "MAS_SECCIONES")
INTERRUPTOR(ep2_hay_test_q8w, "TEST_Q8W")
INTERRUPTOR(ep2_hay_rehtabacos, "REHTABACOS")
INTERRUPTOR(ep2_hay_coord_exc, "COORD_EXC")
INTERRUPTOR(ep2_hay_uso0, "USO0")
INTERRUPTOR(ep2_hay_mostrar_err, "MOSTRAR_ERR")
INTERRUPTOR(ep2_hay_camb_caset, "CAMB_CASET")
INTERRUPTOR(ep2_hay_pilpant0, "PILPANT0")

// ---------------------------------------------------------------- catalog

static BOOL s_catalogo_activo = FALSO;
static char *s_catalogo_anterior = NULL;   // may stay NULL: there was none

void obramsg_activa_catalogo(void)
{
    ASERTO(!s_catalogo_activo);
    if (s_catalogo_activo) return;
    // Must come before the selection below, which replaces the current name that is being saved
    // here.
    s_catalogo_anterior = msg_nombre_catalogo_actual();
    s_catalogo_activo = CIERTO;
    msg_selecciona_catalogo(OBRAMSG_BASE, (int16_t)Internacional.idioma);
}

void obramsg_restaura_catalogo(void)
{
    ASERTO(s_catalogo_activo);
    if (!s_catalogo_activo) return;
    // A NULL name is passed on when no catalog was current before. The language is the one in
    // force now, not the one at the switch-in.
    msg_selecciona_catalogo(s_catalogo_anterior, (int16_t)Internacional.idioma);
    if (s_catalogo_anterior != NULL) cad_libera(s_catalogo_anterior);
    s_catalogo_anterior = NULL;
    s_catalogo_activo = FALSO;
}

BOOL obramsg_catalogo_activo(void) { return s_catalogo_activo; }

// With the catalog already in, it expands directly, since a second switch-in would be a failed
// check and the restore would end the caller's own switch. Otherwise the pair encloses just this
// one expansion.
char *obramsg_texto(const char *texto)
{
    if (s_catalogo_activo) return msg_expande(texto);
    obramsg_activa_catalogo();
    char *r = msg_expande(texto);
    obramsg_restaura_catalogo();
    return r;
}

// ---------------------------------------------------------------- resources

static BOOL s_obra_CambioFichRes = FALSO;
static obra_abre_recursos_t s_abre_recursos = NULL;
static obra_cierra_recursos_t s_cierra_recursos = NULL;

// Register outside an open/close pair: obra_cierra_fich_res calls whichever close hook is
// registered at that moment, not the one that matched the opening.
void obra_registra_recursos(obra_abre_recursos_t abre, obra_cierra_recursos_t cierra)
{
    s_abre_recursos = abre;
    s_cierra_recursos = cierra;
}

void obra_abre_fich_res(void)
{
    ASERTO(!s_obra_CambioFichRes);
    if (s_obra_CambioFichRes) return;
    if (s_abre_recursos != NULL) s_abre_recursos(OBRAMSG_BASE, (int16_t)Internacional.idioma);
    // Set even with no hook registered, so that the matching close still passes its check.
    s_obra_CambioFichRes = CIERTO;
}

void obra_cierra_fich_res(void)
{
    ASERTO(s_obra_CambioFichRes);
    if (!s_obra_CambioFichRes) return;
    if (s_cierra_recursos != NULL) s_cierra_recursos();
    s_obra_CambioFichRes = FALSO;
}

BOOL obra_fich_res_abierto(void) { return s_obra_CambioFichRes; }
