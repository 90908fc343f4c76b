// chkpilar.cpp - the check of the columns' spans before a calculation:
// every span must run at least 0.05 m from the top of its lower support
// zone to the top of its upper one.  The first short span is shown in an
// error box with one button (ENTPIL2 #1732#) and the program goes on.
#define MODULO_FUENTE "chkpilar (ENTPIL2)"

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
