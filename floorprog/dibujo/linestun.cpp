// linestun.cpp - the plan-window hooks of the floor program (see linestun.h).
#define MODULO_FUENTE "linestun (UNIDIR)"
#include "linestun.h"

#include <cfloat>

#include "dibplant.h"
#include "dibujo.h"
#include "dibvigas.h"
#include "losas.h"
#include "lsdibujo.h"
#include "opgendib.h"
#include "ope.h"
#include "progvar.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "vplan.h"

// Links the plan window to the floor drawing: the registered hooks draw the current group on the
// screen or on the map and answer the box around everything shown. They take the floor from
// ope_grupo_actual, and only while progEje is PUNIDIR. The extents join the floor's stored corners
// with the job plan's box, asked through s_limites_obra; while that pointer is NULL the floor
// counts alone.
static lin_limites_obra_t s_limites_obra = NULL;

void lin_pon_limites_obra(lin_limites_obra_t limites) { s_limites_obra = limites; }

void lin_registra_ganchos(void)
{
    ls_registra_funciones_dibujo(lin_dibuja, lin_dibuja_mapa, lin_limites);
    funciones_losas_t f = *losas_funciones();   // keeps the slots TRABEX registered
    f.fptr_dib_altura_texto = opgen_altura_texto_losas;
    losas_registra_funciones(&f);
}

// A job is open: its file name and the loaded job.
static BOOL hay_obra(void) { return vdefObra.nombre != NULL && vdefObra.nombre[0] != '\0' && mainobra != NULL; }

void lin_dibuja(struct vplan_salida_t *salida)
{
    if (salida == NULL || vplan_salida(salida) != SALIDA_PANTALLA || !hay_obra()) return;
    if (progEje != PUNIDIR) return;   // the reinforcement modes draw their own groups
    uint16_t n = 0;
    planta_uni_t *pl = ope_grupo_actual(&n);
    if (pl != NULL) dp_dibuja_planta(salida, pl, PANTALLA);
}

void lin_dibuja_mapa(struct vplan_salida_t *salida)
{
    if (!hay_obra() || progEje != PUNIDIR) return;
    uint16_t n = 0;
    planta_uni_t *pl = ope_grupo_actual(&n);
    if (pl != NULL) dp_dibuja_planta(salida, pl, MAPA);
}

void lin_amplia_limites(punto_t *lim_org, punto_t *lim_esq, double xmin, double ymin, double xmax, double ymax,
                        BOOL reemplazar)
{
    ASERTO(lim_org != NULL);
    ASERTO(lim_esq != NULL);
    if (lim_org == NULL || lim_esq == NULL) return;
    // Here the old corners are dropped, not merged. Without reemplazar the box only grows:
    // (0,0)-(10,8) with (-2,1)-(6,9) gives (-2,0)-(10,9).
    if (reemplazar) {
        *lim_org = punto_t{xmin, ymin};
        *lim_esq = punto_t{xmax, ymax};
        return;
    }
    if (xmin < lim_org->x) lim_org->x = xmin;
    if (ymin < lim_org->y) lim_org->y = ymin;
    if (xmax > lim_esq->x) lim_esq->x = xmax;
    if (ymax > lim_esq->y) lim_esq->y = ymax;
}

int16_t lin_limites(double *xmin, double *ymin, double *xmax, double *ymax, int16_t ampliar)
{
    double a = DBL_MAX, b = DBL_MAX, c = DBL_MAX, d = DBL_MAX;
    const BOOL conObra = s_limites_obra != NULL && s_limites_obra(&a, &b, &c, &d) != 0;
    // The margin goes on the job plan's box alone: 0..10 becomes -2..12, while the floor's corners
    // are not widened here.
    if (conObra && ampliar) a -= 2.0, b -= 2.0, c += 2.0, d += 2.0;
    // Starts at 1 so that, when no floor is measured below, the job plan's box replaces the stored
    // corners instead of merging with them.
    int16_t vacia = 1;
    uint16_t n = 0;
    planta_uni_t *pl = progEje == PUNIDIR ? ope_grupo_actual(&n) : NULL;
    if (pl != NULL) dv_limites_planta(pl, &vacia);
    punto_t *org = NULL, *esq = NULL;
    // Read after dv_limites_planta, which refreshes these corners.
    dv_limites_guardados(&org, &esq);
    ASERTO_TEXTO((org == NULL) == (esq == NULL), org == NULL ? "lim_esq == NULL" : "lim_esq != NULL");
    if (org == NULL || esq == NULL) {
        if (!conObra) return 0;
        *xmin = a, *ymin = b, *xmax = c, *ymax = d;   // the job plan alone
        return 1;
    }
    // org and esq point at the stored corners, so the merge changes those and not local copies.
    if (conObra) lin_amplia_limites(org, esq, a, b, c, d, vacia != 0);
    *xmin = org->x, *ymin = org->y, *xmax = esq->x, *ymax = esq->y;
    return 1;
}

/* ---------------------------------------------------------------- the shell's names of the hooks */

void dv_dibuja_planta_actual(struct vplan_salida_t *salida) { lin_dibuja(salida); }
void dv_dibuja_planta_actual_2(struct vplan_salida_t *salida) { lin_dibuja_mapa(salida); }
int16_t dv_limites_planta_actual(double *xmin, double *ymin, double *xmax, double *ymax, int16_t margen)
{
    return lin_limites(xmin, ymin, xmax, ymax, margen);
}
