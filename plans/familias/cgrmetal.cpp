// cgrmetal.cpp - the steel frame plan (cgrmetal.h).
#define MODULO_FUENTE "cgrmetal (PLANOS)"
#include "cgrmetal.h"

#include <string>
#include <vector>

#include "bucledlg.h"
#include "cgcomun.h"
#include "cgfamilia.h"
#include "progreso.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"

namespace {

// The plot file holds something to outline.
BOOL tiene_datos(const char *dirBase, const char *nombreObra, const char *base)
{
    char ruta[VELK_MAX_PATH] = "";
    vplan_nombre_fichero_plano(dirBase, nombreObra, base, ruta);
    // ruta starts empty, so a name that could not be built fails here, before the file is looked
    // for.
    if (ruta[0] == '\0' || !vdir_existe_fichero(ruta)) return FALSO;
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    // A plot can be read and still hold nothing, which the xmin <= xmax test turns down when the
    // limits are inverted. The answer is kept in ok so that the envelope is freed on either
    // outcome.
    const BOOL ok = vplan_limites_plano(ruta, -1, 666, NULL, NULL, &env, 0, 0, NULL) != 0 && env.xmin <= env.xmax;
    mt_envolvente_libera(&env);
    return ok;
}

}   // namespace

// Draws everything first and writes the list afterwards, because the family header needs the
// number of entries before the entries themselves. With a frame and three plates drawn, n is 4 and
// four entries follow.
int32_t cgrmetal_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                       pl_porticos_3d_t *o, int16_t con_cosmetica, const cajetin_plano_t *cajetin,
                       const det_detalles_t *detalles, const fncPLORIX_t *fnc)
{
    if (fichero == NULL || o == NULL) {
        ERROR_INTERNO();
        return -1;
    }
    char base[16];
    if (fnc == NULL || fnc->mp_MetalPlan == NULL) {
        cgfam_familia_vacia(fichero, cajetin, NULL, "de p\xA2rticos met\xA0licos", numPlano);
        return 0;
    }
    // Plan 100 does not fit the two digits of the name. The refusal gives an empty family and 0,
    // or -1 when even that could not be written.
    if (!cgcomun_nombre(base, sizeof base, numPlano, "PORTIC%02d", (int)numPlano)) {
        int32_t b = 0;
        return tpl_graba_familia(fichero, 0, cajetin, NULL, &b) ? 0 : -1;
    }
    BOOL portico = FALSO;
    vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, base);
    if (sal != NULL) {
        int16_t error = 0;
        fnc->mp_MetalPlan(sal, o, con_cosmetica, &error);
        // The channel is closed before tiene_datos reads the plot back, and also when the
        // application reports an error.
        vplan_cierra_salida(sal);
        if (error != 0) aviso_interno("#1055#", CIERTO);
        else if (!tiene_datos(dirBase, nombreObra, base)) aviso_interno("#441#", CIERTO);
        else portico = CIERTO;
    }
    // the base plates, only of a frame that exists
    std::vector<std::string> placas;
    if (portico && o->placas.con_placas_anclaje && fnc->mp_PlacasDeAnclajeQueSeDibujan != NULL &&
        fnc->mp_MetalPlanAnclaje != NULL) {
        void *lista = NULL;
        int32_t num = 0;
        fnc->mp_PlacasDeAnclajeQueSeDibujan(o, &lista, &num);
        if (num > 0) {
            const std::string titulo = cgfam_texto(229);
            progreso_t *p =
                prg_crea_sin_fichero(bucle_GetVentanaPrincipal(), NULL, titulo.c_str(), 3, 25, FALSO, FALSO, FALSO);
            for (int32_t i = 0; i < num; i++) {
                char b[16];
                // i counts from 0, so the first plate of plan 3 is ANC03000. A name that does not
                // fit ends the loop, as the later indices would not fit either.
                if (!cgcomun_nombre(b, sizeof b, numPlano, "ANC%02d%03d", (int)numPlano, (int)i)) break;
                vplan_salida_t *s = vplan_crea_plano(dirBase, nombreObra, b);
                if (s == NULL) continue;
                fnc->mp_MetalPlanAnclaje(s, p, lista, i, o);
                vplan_cierra_salida(s);
                // Recorded before the cancel test, so the plate just finished when the user closes
                // the window is still listed.
                placas.push_back(b);
                if (p != NULL && prg_cancelado(&p)) break;   // the user closed the window: no more plates
            }
            // prg_cancelado was given the address of p, so p is tested again before it is used.
            if (p != NULL) prg_fin(p);
        }
        // Released even when num is 0 or the loop stopped early, and only after the loop, whose
        // drawing calls still index lista.
        if (fnc->mp_LiberaPlacasDeAnclajeQueSeDibujan != NULL) fnc->mp_LiberaPlacasDeAnclajeQueSeDibujan(lista);
    }
    const int32_t n = (portico ? 1 : 0) + (int32_t)placas.size();
    int32_t b = 0;
    BOOL ok = tpl_graba_familia(fichero, n, cajetin, NULL, &b);
    BOOL primero = CIERTO;
    const auto entrada = [&](const char *nombre, const std::string &titulo) {
        // Counted with the same primero that det_graba_detalles later receives by address, so the
        // count has to come before that write.
        const int32_t partes = 1 + (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
        // The write stands to the left of && ok, so it is made even after an earlier failure,
        // which ok still remembers.
        ok = tpl_graba_dibujo(fichero, 0, partes, titulo.c_str(), FALSO) && ok;
        cgfam_graba_dibujo(dirBase, nombreObra, nombre, fichero, CGCOMUN_CONTORNO_POLIGONO, 666, titulo);
        if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
    };
    if (portico) entrada(base, cad_formato_texto("%s %d", cgfam_texto(585).c_str(), (int)numPlano));
    const std::string placa = cgfam_texto(2212);
    // Titles number the plates by their position in placas: if the second of three could not be
    // opened, ANC03000 and ANC03002 are titled 1 and 2.
    for (size_t i = 0; i < placas.size(); i++)
        entrada(placas[i].c_str(), cad_formato_texto("%s %d", placa.c_str(), (int)i + 1));
    return ok ? n : -1;
}
