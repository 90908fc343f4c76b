// vestrin.cpp - the slab reinforcement step on the step frame: the meshes
// the floor program lists in ARMMALL.TMP reinforced against the job's slab
// files (slabs/reinforce/armlosas.h), every file it writes taken in
// together when the run ends well, none otherwise.
//
// Exit codes: 0 done; 1 what the user can mend in the job (a version stamp
// that fails a re-reinforcement, covers that reach the depth, a slab whose
// section cannot be built); 4 a cancel, a file failure, or a list that
// contradicts the slab files.  The reason goes to VESTRIN.ERR as the frame
// writes it; a cancel leaves none.
//
// Each reinforced mesh gets its moment laws in LS.ley, its work files and
// its bars in MA<nnn>.ALO.  Not on the suite's drive yet: the calculation's
// hand-over to the driver writes no ARMMALL.TMP, which only the floor
// program's re-reinforcement writes today.
#define MODULO_FUENTE "vestrin (VESTRIN)"

#include <cstdio>

#include "armlosas.h"
#include "armrech.h"
#include "losamsg.h"
#include "obrafich.h"
#include "paso.h"
#include "progreso.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

#define VESTRIN_TITULO 74   // LOSAS text of the progress window's title

static const paso_programa_t s_programa = {"vestrin", 0};

static void mensaje(void *datos, BOOL temporal, const char *texto)
{
    paso_t *paso = (paso_t *)datos;
    if (temporal) paso_avance(paso, "%s", texto);
    else paso_mensaje(paso, "%s", texto);
}

static BOOL cancelado(void *datos)
{
    paso_t *paso = (paso_t *)datos;
    return paso->progreso != NULL && prg_cancelado(&paso->progreso) ? CIERTO : FALSO;
}

static int trabajo(paso_t *paso)
{
    lc_abre_mensajes_losas();
    if (paso->progreso != NULL) prg_pon_titulo(paso->progreso, msg_texto(LOSAS_CATALOGO, VESTRIN_TITULO));
    lc_lee_opciones(paso->argc, paso->argv);
    char *obra = obra_lee_ultima_obra(CIERTO, FALSO);
    if (obra == NULL) paso_fracasa(paso, "No hay obra cuyas losas armar");
    vs_ejecucion_t e{obra, NULL, NULL, paso_salidas(paso), paso, mensaje, cancelado};
    const int r = lc_arma_losas(&e);
    cad_libera(obra);
    if (r != VS_BIEN) paso_fracasa_con(paso, r, "%s", vs_motivo());
    paso_confirma(paso);
    msg_fin_textos();
    return PASO_FIN_BIEN;
}

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
