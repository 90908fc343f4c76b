// camino_prueba - the test side of the calculation road on the example
// job's one-way variants: makes a variant on the test drive, runs the
// checks the calculation rows run first, and checks the solver's column
// forces against the loads of the job's model.
//
//     camino_prueba JOB /VARIANTE:dinamico|estatico|sin_sismo [/SINPANTALLA]
//         the one-way variant with that seismic action (prueba_ejemplo_unidir.h),
//         without its shear wall with /SINPANTALLA
//     camino_prueba JOB /COMPRUEBA
//         the job's checks before a calculation (the floor program's row,
//         with its walls' check, and the column-entry mode's), the seismic
//         data's check, and the hypotheses a line:
//         "hipotesis: P permanentes, S sobrecargas, V viento, E sismo, D dinamicas"
//     camino_prueba JOB /RESULTADOS
//         the job's model generated again from its files as the
//         pre-processor generates it; then, in every static hypothesis, the
//         forces at the foundation of every column read back from EHP:
//         their axial forces (compression positive) add up to the model's
//         vertical load (downward) and their
//         shears to its horizontal loads (1e-6 relative); a line each
//         "hipotesis H: N n / carga, Qx ..., Qy ..."
// JOB is the job's suite path.  Prints "camino: bien" or lines "FALLO: ...";
// exit code 0 or 1 (2 for a wrong command line).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "chkobra.h"
#include "confgce.h"
#include "datosobr.h"
#include "cpimu.h"
#include "datcalc.h"
#include "datsismo.h"
#include "dgsismo.h"
#include "epobra.h"
#include "esfpil.h"
#include "fichplan.h"
#include "fobra.h"
#include "leeplant.h"
#include "modelo.h"
#include "obcmb.h"
#include "obra.h"
#include "obtramo.h"
#include "pilares.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_ejemplo_unidir.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

int s_fallos = 0;

void falla(const std::string &que)
{
    std::printf("FALLO: %s\n", que.c_str());
    s_fallos++;
}

// a and b equal within rel of the larger of |b| and escala
void compara(const std::string &que, double a, double b, double rel, double escala)
{
    if (std::fabs(a - b) > rel * std::max(std::fabs(b), escala)) {
        char t[256];
        std::snprintf(t, sizeof t, "%s: %.9g, no %.9g", que.c_str(), a, b);
        falla(t);
    }
}

// The job's name (its main file without folder or extension).
std::string nombre_corto(const char *ruta)
{
    std::string s = ruta;
    const size_t b = s.find_last_of("\\/");
    if (b != std::string::npos) s = s.substr(b + 1);
    const size_t p = s.find('.');
    return p == std::string::npos ? s : s.substr(0, p);
}

void comprueba(const char *ruta)
{
    const std::string corto = nombre_corto(ruta);
    std::vector<char> nombre(corto.begin(), corto.end());
    nombre.push_back('\0');
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, (int16_t)(Internacional.idioma > 0 ? Internacional.idioma : 1));
    obra_crea(&vdefObra, CIERTO, CIERTO);
    obra_uni_t *ob = vdef_abre_obra(nombre.data(), NULL, NULL, NULL);
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    confgce_crea(Internacional.norma);
    if (ob == NULL) {
        falla("la obra no se abre");
        return;
    }
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++)
        if (ple_grupo_numero(g) == NULL) falla("el grupo " + std::to_string(g) + " no se lee");
    if (obra_comprueba_antes_de_calcular(&vdefObra, 2, cpimu_pilares_y_pantallas_con_muros_correctos))
        falla("la comprobacion de la planta para el calculo");
    ple_termina();
    if (obra_comprueba_antes_de_calcular(&vdefObra, 4, NULL)) falla("la comprobacion de los pilares para el calculo");
    BOOL calculable = FALSO;
    dgsismo_comprueba_tipo(vdefObra.sismo, &calculable);
    if (!calculable) falla("el sismo no es calculable");
    if (!datsismo_comprueba(vdefObra.sismo)) falla("los datos del sismo");
    const datosCalc_t *dc = vdefObra.datosCalc;
    std::printf("hipotesis: %u permanentes, %u sobrecargas, %u viento, %u sismo, %u dinamicas\n", dc->numTipos[0],
                dc->numTipos[1], dc->numTipos[2], dc->numTipos[3], dc->numDireccionesDinamicas);
    obcmb_abre_grupos(&vdefObra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    for (auto [tipo, g] : {std::pair{CMB_DESPLAZAM, dc->grupoCmbDesplazam}, {CMB_HORMIGON, dc->grupoCmbHormigon},
                           {CMB_ACERO_CON, dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, dc->grupoCmbAceroLam},
                           {CMB_CIMENTACT, dc->grupoCmbCimentacT}})
        if (g < 1 || g > grupocmb_num_grupos(tipo)) falla("el grupo de combinaciones del uso " + std::to_string(tipo));
    obcmb_cierra_grupos();
    progEje = 0;
    obu_libera(ob);
    obra_libera(&vdefObra);
    confgce_libera();
}

void resultados(const char *ruta)
{
    ep_registra_servicios_obra();
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(ruta);
    if (!obra_lee(&vdefObra, NULL)) {
        falla("la obra no se lee");
        return;
    }
    obra_t *o = &vdefObra;
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    std::vector<planta_uni_t *> plantas(o->numGrupos + 1u, nullptr);
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        plantas[g] = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
    }
    std::string errores;
    modelo_t *m = mod_genera(o, plantas.data(), &errores);
    if (m == NULL) {
        falla("el modelo no se genera: " + errores);
    } else if (!o->calculada) {
        falla("la obra no queda calculada");
    } else {
        const datosCalc_t *dc = o->datosCalc;
        const uint16_t total = obcmb_numHipFrontTotal(dc);
        const uint16_t F = dc->numHipotesisFrontEstaticas;
        FILE *f = esfpil_abre_fichero_esfuerzos_si_existe(o->nombre);
        if (f == NULL) falla("no hay EHP");
        const double peso = std::fabs(mod_suma_cargas(m, 0).fz);
        double pilares = 0;   // the columns' own weight, for the listing
        for (const mod_pilar_t &p : m->pilares)
            pilares += (p.tipo == 'C' ? M_PI * p.b * p.b / 4 : p.b * p.h) * p.PE * (p.zext - p.zorg) + p.peso_origen +
                       p.peso_extremo;
        std::printf("peso propio de los pilares %.6f\n", pilares);
        if (!(peso > 0)) falla("la hipotesis 0 sin carga vertical");
        for (uint16_t h = 0; f != NULL && h < F; h++) {
            double sN = 0, sQx = 0, sQy = 0;
            for (uint16_t i = 0; i < o->numPilares; i++) {
                pilar_t *p = &o->pilar[i];
                const calc_tramo_t *c = obtramo_num_tramos(p) > 0 ? obtramo_calculo(p, 0) : NULL;
                if (c == NULL || c->numPuntosEsf < 2) {
                    falla(std::string("el pilar ") + (p->ref != NULL ? p->ref : "?") + " sin puntos de esfuerzos");
                    continue;
                }
                double N, Mx, My, Qx, Qy, T;
                if (!esfpil_lee_esfuerzos_punto(c->posEsfuerzos, 0, h, 1.0, c->numPuntosEsf, total, &N, &Mx, &My, &Qx,
                                                &Qy, &T, f))
                    falla(std::string("los esfuerzos del pilar ") + (p->ref != NULL ? p->ref : "?"));
                sN += N;
                sQx += Qx;
                sQy += Qy;
            }
            const mod_suma_t s = mod_suma_cargas(m, h);
            std::printf("hipotesis %u: N %.6f / %.6f, Qx %.6f / %.6f, Qy %.6f / %.6f\n", (unsigned)h, sN, s.fz, sQx,
                        s.fx, sQy, s.fy);
            const std::string hip = "hipotesis " + std::to_string(h);
            // compression positive: the axial forces carry the downward loads
            compara(hip + ", axiles en cimentacion", sN, -s.fz, 1e-6, 1e-6 * peso);
            compara(hip + ", cortante X en la base", std::fabs(sQx), std::fabs(s.fx), 1e-6, 1e-6 * peso);
            compara(hip + ", cortante Y en la base", std::fabs(sQy), std::fabs(s.fy), 1e-6, 1e-6 * peso);
        }
        if (f != NULL) lc_fclose(f);
    }
    if (m != NULL) mod_libera(m);
    for (planta_uni_t *pl : plantas)
        if (pl != NULL) pl_borra(pl);
    progEje = 0;
    obra_libera(&vdefObra);
}

}   // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: camino_prueba OBRA /VARIANTE:tipo [/SINPANTALLA] | /COMPRUEBA | /RESULTADOS\n");
        return 2;
    }
    setenv(CONF_VELKTEST, "1", 1);
    conf_lee_internacional(NULL);
    const char *orden = argv[2];
    if (strncmp(orden, "/VARIANTE:", 10) == 0) {
        const std::string v = orden + 10;
        const bool sin_pantalla = argc > 3 && strcmp(argv[3], "/SINPANTALLA") == 0;
        prueba_sismo_unidir_t s;
        if (v == "dinamico") s = PRUEBA_UNIDIR_DINAMICO;
        else if (v == "estatico") s = PRUEBA_UNIDIR_ESTATICO;
        else if (v == "sin_sismo") s = PRUEBA_UNIDIR_SIN_SISMO;
        else {
            std::fprintf(stderr, "camino_prueba: variante desconocida %s\n", v.c_str());
            return 2;
        }
        if (!prueba_unidir_ejemplo(argv[1], s, sin_pantalla)) falla("la variante no se hace");
    } else if (strcmp(orden, "/COMPRUEBA") == 0) {
        comprueba(argv[1]);
    } else if (strcmp(orden, "/RESULTADOS") == 0) {
        resultados(argv[1]);
    } else {
        std::fprintf(stderr, "camino_prueba: orden desconocida %s\n", orden);
        return 2;
    }
    std::printf(s_fallos ? "camino: %d fallos\n" : "camino: bien\n", s_fallos);
    std::fflush(stdout);
    return s_fallos ? 1 : 0;
}
