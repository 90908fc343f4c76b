// banco_obra_vigas.h - the beam editing benchmarks' job: the test job
// opened as the program opens it, its group 1 replaced by the floor of the
// encounters benchmark (banco_rejilla.h: 400 columns on a 6 m grid, 2,000
// beams) outlined once, whose columns are column lines added to the job; the
// floor program's undo provider on the environment's undo stack, a current
// beam 0.30 wide, refusals logged (VELKTEST) rather than shown.  Also the
// timing record the benchmarks print.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "aliviga.h"
#include "escalas.h"
#include "prueba_pantalla_planta.h"
#include "vplpanta.h"
#include "velkspy.h"
#include "velkconf.h"
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "confgce.h"
#include "datosobr.h"
#include "encuentr.h"
#include "entrprol.h"
#include "fichplan.h"
#include "leeplant.h"
#include "montaje.h"
#include "obra.h"
#include "obrapil.h"
#include "ope.h"
#include "opciones.h"
#include "planta.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "undoredo.h"
#include "uni.h"
#include "unrece.h"
#include "vdefobra.h"

namespace banco_obra_vigas {

using reloj = std::chrono::steady_clock;

inline double ms(reloj::time_point a, reloj::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct tiempos_t {
    std::vector<double> t;
    double media() const
    {
        double s = 0;
        for (double v : t) s += v;
        return t.empty() ? 0 : s / (double)t.size();
    }
    double maximo() const { return t.empty() ? 0 : *std::max_element(t.begin(), t.end()); }
    double mediana() const
    {
        std::vector<double> v = t;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    void imprime(const char *que) const
    {
        printf("  %-24s median %8.2f ms  mean %8.2f ms  max %8.2f ms  (aim well under 100 ms)\n", que, mediana(),
               media(), maximo());
    }
};

constexpr int LADO = 20;
constexpr double PASO = 6.0;

// The job and the floor; false (after saying why) when the job could not be
// written or opened.  unidad must outlive the job.
inline bool abre(BancoUnidad &unidad)
{
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    if (!prueba_fp_unidad_con_obra(unidad.en(""), "\\USR\\VELK\\Q8W\\DATOS\\BANCO.Q8E") ||
        !uni_pon_nombre_obra("BANCO")) {
        printf("the job could not be written\n");
        return false;
    }
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    uni_registra_funciones_planta();
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
    if (mainobra == NULL) {
        printf("the job could not be opened\n");
        return false;
    }
    cantoPlb2 = 30;
    while (vdefObra.numPilares < LADO * LADO) {
        const int k = vdefObra.numPilares;
        pilar_t c;
        obra_pilar_defecto(&vdefObra, &c);
        mon_pon_pilar(&vdefObra, &c, mon_punto_absoluto(vdefObra.puntos, (k % LADO) * PASO, (k / LADO) * PASO + 100));
        obra_libera_pilar(&c, NULL);
    }
    banco_rejilla::planta_banco_t f = banco_rejilla::construye(&vdefObra, LADO);
    enc_abre_indice(f.pl->vigas);
    for (apoyo_t *ap : f.apoyos) enc_calcula_encuentro(ap, NULL, 2, f.pl->vigas, 0, f.pl);
    enc_cierra_indice();
    const uint16_t grupo = pl_nGrupo_planta(f.pl);
    ple_grupo_numero(grupo);
    ple_borra_grupo(grupo);
    ple_asigna_grupo(f.pl, grupo);
    ope_fija_grupo_actual(grupo, f.pl);
    setenv("VELKTEST", "1", 1);
    unre_crea();
    unrece_registra(&ope_GrupoActual);
    confgce_crea(0);
    confgce_datos_viga_actual()->tipoViga = VPLANA;
    confgce_datos_viga_actual()->ancho = 0.30;
    ep_fija_tolerancia_busqueda(0.02);
    return true;
}

// The job opened (abre) and a headless screen of 1280 x 1024 showing the
// whole floor, for the benchmarks that draw; false when the job could not
// be written or opened.  The caller closes the screen before cierra.
inline bool abre_con_pantalla(BancoUnidad &unidad, pantalla_planta_t *pantalla)
{
    if (!abre(unidad)) return false;
    pantalla_planta_abre(pantalla, 1280, 1024);
    punto_t o{-2, -2}, e{LADO * PASO, LADO * PASO};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    return true;
}

// The floor's alignment of the most beams (the first of them).
inline aliviga_t *mas_larga(planta_uni_t *pl)
{
    array_t *a = pl_alivigas(pl);
    aliviga_t *r = NULL;
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
        if (r == NULL || arr_GetNumElementos(alvi_vigas(al)) > arr_GetNumElementos(alvi_vigas(r))) r = al;
    }
    return r;
}

inline void cierra(void)
{
    unsetenv("VELKTEST");
    ep_fija_tolerancia_busqueda(-1);
    confgce_libera();
    unre_libera();
    ope_reinicia();
    ple_termina();
    obu_libera(mainobra);
    mainobra = NULL;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    uni_reinicia();
    obra_libera(&vdefObra);
    tu_cierra();
}

}  // namespace banco_obra_vigas
