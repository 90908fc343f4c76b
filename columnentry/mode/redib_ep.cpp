// redib_ep.cpp - the drawing hooks of the column-entry mode (redib_ep.h).
#include "redib_ep.h"

#include "dlginfo.h"
#include "linestat.h"
#include "lsdibujo.h"
#include "obra.h"
#include "odib.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

#define MODULO_FUENTE "redib_ep.cpp (ENTPIL2)"

// The job is borrowed: nothing here copies or frees it, so it must outlive the hooks' use of it.
static obra_t *s_obra = NULL;
static BOOL s_activo = CIERTO;

void redib_ep_dibuja(vplan_salida_t *salida)
{
    if (s_activo && s_obra != NULL) odib_dibuja_obra(salida, s_obra, 1);
}

void redib_ep_dibuja_2(vplan_salida_t *salida)
{
    if (s_activo && s_obra != NULL) odib_dibuja_obra(salida, s_obra, 2);
}

int16_t redib_ep_limites(double *ox, double *oy, double *ex, double *ey, int16_t margen)
{
    ASERTO_PUNTERO(ox);
    ASERTO_PUNTERO(oy);
    ASERTO_PUNTERO(ex);
    ASERTO_PUNTERO(ey);
    // Kept beside the asserts so that a null pointer gives 0 whatever ASERTO_PUNTERO does.
    if (ox == NULL || oy == NULL || ex == NULL || ey == NULL) return 0;
    if (!s_activo || s_obra == NULL) return 0;
    return odib_limites_obra(s_obra, ox, oy, ex, ey, margen);
}

static void informacion(void)
{
    // The expanded text belongs to this function and is freed once the dialog returns.
    char *t = msg_expande("#316#");
    di_DlogInfo("%s", t);
    cad_libera(t);
}

void redib_ep_registra(obra_t *obra)
{
    // Set before the hooks are handed over, so one called at once finds its job.
    s_obra = obra;
    s_activo = CIERTO;
    ls_registra_funciones_dibujo(redib_ep_dibuja, redib_ep_dibuja_2, redib_ep_limites);
    ls_registra_info(informacion);
}

// A plain flag, not a count: one redib_ep_activa undoes several calls of this.
void redib_ep_desactiva(void) { s_activo = FALSO; }
void redib_ep_activa(void) { s_activo = CIERTO; }
BOOL redib_ep_activo(void) { return s_activo && s_obra != NULL ? CIERTO : FALSO; }
