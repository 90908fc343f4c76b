// chkpilar.cpp - the checks of the columns before a calculation: every span
// must run at least 0.05 m from the top of its lower support zone to the top
// of its upper one, and every column line must run unbroken through the
// floors of its group range (chkpilar.h).  The first failure is shown in an
// error box with one button (ENTPIL2 #1732#, #9880#) and the
// program goes on.
#define MODULO_FUENTE "chkpilar (ENTPIL2)"

#include "chkpilar.h"
#include "dlginfo.h"
#include "obramsg.h"
#include "obranom.h"
#include "obtramo.h"
#include "pilares.h"
#include "veassert.h"
#include "velkstr.h"

#define CHKPILAR_TRAMO_MINIMO 0.05

static char *nombre_planta(const obra_t *obra, uint16_t planta)
{
    return planta == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, planta);
}

BOOL chkpilar_tramos_correctos(const obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        uint16_t n = obtramo_num_tramos(p);
        for (uint16_t t = 0; t < n; t++) {
            double abajo, arriba, superior;
            obtramo_cotas(obra, p, t, NULL, &abajo, &arriba, &superior);
            ASERTO(superior >= arriba);
            if (superior - abajo >= CHKPILAR_TRAMO_MINIMO) continue;
            int indPlanta;
            uint16_t tramo;
            obtramo_planta_y_tramo(p, t, &indPlanta, &tramo);
            uint16_t planta = (uint16_t)(p->primeraPlanta + (indPlanta < 0 ? 0 : indPlanta + 1));
            char *nombre = nombre_planta(obra, planta);
            obramsg_activa_catalogo();
            di_DlogError("#1732#", 0, p->ref != NULL ? p->ref : "", nombre != NULL ? nombre : "", abajo, superior);
            obramsg_restaura_catalogo();
            if (nombre != NULL) cad_libera(nombre);
            return CIERTO;
        }
    }
    return FALSO;
}

// Whether a line's range and storeys agree with the job's groups.
static BOOL rango_continuo(const obra_t *obra, const pilar_t *p)
{
    if (!(p->gpi < p->gpf && p->gpf <= obra->numGrupos) || obra->grupo == NULL) return FALSO;
    if (p->gpi != 0 && obra->grupo[p->gpi - 1].numPlantas != 1) return FALSO;
    if (obra->grupo[p->gpf - 1].numPlantas != 1) return FALSO;
    unsigned primera = 0, num = 0;
    for (uint16_t g = 1; g <= p->gpf; g++) (g <= p->gpi ? primera : num) += obra->grupo[g - 1].numPlantas;
    return primera == p->primeraPlanta && num == p->numPlantas && primera + num <= obra->numPlantas ? CIERTO
                                                                                                       : FALSO;
}

BOOL obra_comprueba_continuidad_pilares(const obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        const char *ref = p->ref != NULL ? p->ref : "";
        if (!rango_continuo(obra, p)) {
            obramsg_activa_catalogo();
            di_DlogError("#9880#", 0, ref, (int)p->gpi, (int)p->gpf);
            obramsg_restaura_catalogo();
            return CIERTO;
        }
    }
    return FALSO;
}
