// cgmeldra.cpp - the installations plan (cgmeldra.h).
#define MODULO_FUENTE "cgmeldra (PLANOS)"
#include "cgmeldra.h"

#include <string>
#include <vector>

#include "array.h"
#include "cgcomun.h"
#include "cgfamilia.h"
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

// Writes two kinds of installations plan to the list: a single plan with its tables, and a family
// with one entry for each longitudinal profile. In both, the application's slots draw the plots,
// and the cgfamilia helpers record each drawing once its plot has been attempted. Names are formed
// and checked first, so that the counts written ahead of the entries match what follows. No bars
// are involved, hence no quantity block or steel summary. The results are counts of entries, with
// 0 for an empty family and -1 for a failure.
int32_t cgmeldra_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero, pl_meldra_t *o,
                       int16_t con_cuadro, int16_t con_cosmetica, const cajetin_plano_t *cajetin,
                       const det_detalles_t *detalles, const fncInstalaciones_t *fnc)
{
    if (fichero == NULL || o == NULL) {
        ERROR_INTERNO();
        return -1;
    }
    int32_t b = 0;
    char base[16];
    if (fnc == NULL || fnc->inab_plano_meldra == NULL) {
        cgfam_familia_vacia(fichero, cajetin, NULL, "de instalaciones", numPlano);
        return 0;
    }
    if (!cgcomun_nombre(base, sizeof base, numPlano, "MELDRA%02d", (int)numPlano))
        return tpl_graba_familia(fichero, 0, cajetin, NULL, &b) ? 0 : -1;
    vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, base);
    // Stays FALSO when the channel cannot be opened, so that case and a plot without content share
    // the empty family below.
    BOOL datos = FALSO;
    if (sal != NULL) {
        fnc->inab_plano_meldra(sal, o, con_cosmetica);
        vplan_cierra_salida(sal);
        char ruta[VELK_MAX_PATH] = "";
        vplan_nombre_fichero_plano(dirBase, nombreObra, base, ruta);
        envolvente_t env;
        mt_envolvente_inicializa(&env);
        // The checks run in order: the file exists, its limits can be obtained, and the envelope
        // has at least three vertices. A plot whose envelope is a single segment has two vertices
        // and counts as empty. The envelope is released whatever the outcome.
        datos = vdir_existe_fichero(ruta) && vplan_limites_plano(ruta, -1, 666, NULL, NULL, &env, 0, 0, NULL) != 0 &&
                env.numVertices >= 3;
        mt_envolvente_libera(&env);
    }
    if (!datos) {
        aviso_interno("#2076#", CIERTO);
        return tpl_graba_familia(fichero, 0, cajetin, NULL, &b) ? 0 : -1;
    }
    // the tables the options' third flag array asks for
    const auto pide = [&](uint32_t i) {
        // The length is checked before the element is read. With an array of two flags, pide(2)
        // gives FALSO and EXA is not drawn; with no array, none of the three tables is.
        return o->flags3 != NULL && i < arr_GetNumElementos(o->flags3) && arr_GetBOOL(o->flags3, i);
    };
    struct cuadro_t {
        int16_t tipo;
        const char *id;
        char base[16];
    };
    std::vector<cuadro_t> cuadros;
    for (const cgfam_cuadro_t &c : std::vector<cgfam_cuadro_t>{
             {0, "CUA", con_cuadro != 0 && pide(0)}, {1, "MED", pide(1)}, {2, "EXA", pide(2)}}) {
        cuadro_t k = {c.tipo, c.id, ""};
        // A table enters the list only with its slot present and its name accepted, so the count
        // below can rely on the list's size. For plan 7 the MED table is named CIAMED07.
        if (c.pedido && fnc->inab_cuadro_meldra != NULL &&
            cgcomun_nombre(k.base, sizeof k.base, numPlano, "CIA%s%02d", c.id, (int)numPlano))
            cuadros.push_back(k);
    }
    BOOL primero = CIERTO;
    BOOL ok = tpl_graba_familia(fichero, 1, cajetin, NULL, &b);
    const std::string titulo = cad_formato_texto("%s %d", cgfam_texto(2151).c_str(), (int)numPlano);
    // One for the plan, plus the tables, plus the details: two tables and three details give 6.
    // The loops below must write just as many.
    const int32_t n = 1 + (int32_t)cuadros.size() + (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
    // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, a failure would cut the list short.
    ok = tpl_graba_dibujo(fichero, 0, n, titulo.c_str(), FALSO) && ok;
    cgfam_graba_dibujo(dirBase, nombreObra, base, fichero, CGCOMUN_CONTORNO_POLIGONO, 666, titulo);
    const std::string tituloCuadro = cgfam_texto(2150);
    for (const cuadro_t &c : cuadros) {
        char ruta[VELK_MAX_PATH] = "";
        vplan_nombre_fichero_plano(dirBase, nombreObra, c.base, ruta);
        // The application writes the file at ruta itself, with no channel opened here, and it must
        // do so before the contour is recorded.
        fnc->inab_cuadro_meldra(ruta, o, c.tipo);
        cgfam_graba_dibujo(dirBase, nombreObra, c.base, fichero, CGCOMUN_CONTORNO_RECTANGULO, 666,
                           cad_formato_texto("%s %s", tituloCuadro.c_str(), c.id));
    }
    if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
    return ok ? 1 : -1;
}

// Works in two passes. The first collects the profiles whose names fit, which fixes the number of
// entries; the second draws and records them. The registration made at the start spans both
// passes.
int32_t cgmeldra_longitudinales(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                                pl_meldra_longit_t *o, int16_t con_cuadro, int16_t con_cosmetica,
                                const cajetin_plano_t *cajetin, const det_detalles_t *detalles,
                                const fncInstalaciones_t *fnc)
{
    if (fichero == NULL || o == NULL) {
        ERROR_INTERNO();
        return -1;
    }
    if (fnc == NULL || fnc->inab_registra_longitudinales == NULL || fnc->inab_longitudinal_meldra == NULL) {
        cgfam_familia_vacia(fichero, cajetin, NULL, "de perfiles longitudinales", numPlano);
        return 0;
    }
    // From here on there is no early return: both the empty and the full case run down to the call
    // that drops the registration. A new exit would have to drop it too.
    const int32_t n = fnc->inab_registra_longitudinales(o->valor);
    // the profiles that can be named, each with its table's name when one is drawn
    struct perfil_t {
        // Counts from 0, as the drawing slots expect, while names and titles show i + 1. An empty
        // cuadro means that the profile has no table.
        int32_t i;
        char base[16], cuadro[16];
    };
    std::vector<perfil_t> perfiles;
    for (int32_t i = 0; i < n; i++) {
        // For plan 3 the first profile is IN_L0301 and its table LEY0301. Index 99 would be number
        // 100, which no longer fits two digits, so the loop stops there.
        perfil_t p = {i, "", ""};
        // numbers ascend: the first one past its field leaves out the rest (said once)
        if (!cgcomun_nombre(p.base, sizeof p.base, numPlano, "IN_L%02d%02d", (int)numPlano, (int)(i + 1))) break;
        // The break comes before push_back, so a refused table name leaves out the whole profile
        // rather than an entry without its table.
        if (con_cuadro == 1 && fnc->inab_cuadro_longitudinal_meldra != NULL &&
            !cgcomun_nombre(p.cuadro, sizeof p.cuadro, numPlano, "%s%02d%02d", "LEY", (int)numPlano, (int)(i + 1)))
            break;
        perfiles.push_back(p);
    }
    int32_t b = 0;
    BOOL ok;
    if (perfiles.empty()) {
        if (n <= 0) aviso_interno("#2076#", CIERTO);   // a name refused was said
        ok = tpl_graba_familia(fichero, 0, cajetin, NULL, &b);
    } else {
        ok = tpl_graba_familia(fichero, (int32_t)perfiles.size(), cajetin, NULL, &b);
        const std::string instalaciones = cgfam_texto(2151), perfil = cgfam_texto(2587), cuadro = cgfam_texto(2150);
        BOOL primero = CIERTO;
        for (const perfil_t &p : perfiles) {
            // The narrowing loses nothing, as the two-digit names keep the index below 99.
            const int16_t indice = (int16_t)p.i;
            vplan_salida_t *sal = vplan_crea_plano(dirBase, nombreObra, p.base);
            // A channel that cannot be opened only skips the drawing; the entry is still written,
            // because the family has already announced one for each profile.
            if (sal != NULL) {
                fnc->inab_longitudinal_meldra(sal, o, indice, con_cosmetica);
                vplan_cierra_salida(sal);
            }
            const BOOL conCuadro = p.cuadro[0] != '\0';
            // Worked out anew for each profile, since the number of details is asked with primero,
            // which differs after the first entry. It has to be read before det_graba_detalles,
            // which can change primero.
            const int32_t partes = 1 + (conCuadro ? 1 : 0) + (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
            const std::string titulo =
                cad_formato_texto("%s %d %s %d", instalaciones.c_str(), (int)numPlano, perfil.c_str(), (int)(p.i + 1));
            ok = tpl_graba_dibujo(fichero, 0, partes, titulo.c_str(), FALSO) && ok;
            cgfam_graba_dibujo(dirBase, nombreObra, p.base, fichero, CGCOMUN_CONTORNO_POLIGONO, 666, titulo);
            if (conCuadro) {
                char ruta[VELK_MAX_PATH] = "";
                vplan_nombre_fichero_plano(dirBase, nombreObra, p.cuadro, ruta);
                fnc->inab_cuadro_longitudinal_meldra(ruta, o, indice);
                cgfam_graba_dibujo(dirBase, nombreObra, p.cuadro, fichero, CGCOMUN_CONTORNO_RECTANGULO, 666,
                                   cad_formato_texto("%s %s %d %s %d", cuadro.c_str(), "LEY", (int)numPlano,
                                                     perfil.c_str(), (int)(p.i + 1)));
            }
            if (detalles != NULL) ok = det_graba_detalles(fichero, detalles, &primero) && ok;
            // Set here as well, so that later entries don't count as the first even when there are
            // no details to write.
            primero = FALSO;
        }
    }
    // Done after the last drawing, since the slots work on the registered profiles, and before the
    // result is looked at, so a failed list drops the registration too.
    if (fnc->inab_quita_registro_longitudinales != NULL) fnc->inab_quita_registro_longitudinales();
    if (!ok) return -1;
    return (int32_t)perfiles.size();
}
