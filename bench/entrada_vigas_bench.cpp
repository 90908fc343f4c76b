// Beam entry at size: the floor of the encounters benchmark (400 columns on
// a 6 m grid, 2,000 beams over column and beam supports) outlined once, the
// floor program's undo provider on the environment's undo stack.  Enters 200
// beams one by one, as the beam row enters them, each on a diagonal from a
// column to the column two cells away (crossing the column between, the
// main beams and the secondary beams of both cells; the last ones along
// the middle of a row of cells, crossing beams only), then undoes and
// redoes each.  A refused line is logged (VELKTEST) and counted.  Aim: each entry, and each undo and redo, well under 100 ms.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <vector>

#include "velkspy.h"
#include "velkconf.h"
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "confgce.h"
#include "encuentr.h"
#include "entestad.h"
#include "entrprol.h"
#include "entrviga.h"
#include "montaje.h"
#include "obra.h"
#include "obrapil.h"
#include "obragrup.h"
#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "prueba_floorprog_obra.h"
#include "uni.h"
#include "opciones.h"
#include "velkspy.h"
#include "copiapl.h"
#include "velkstr.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "undoredo.h"
#include "unrece.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "velkdgen.h"

namespace {

using banco_rejilla::construye;
using banco_rejilla::planta_banco_t;

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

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
};

struct linea_t {
    punto_t p, q;
};

// Lines that never run along one another nor along the cantilevers (which
// leave every column at 40 degrees): diagonals two cells long at 135
// degrees from column (i + 2, j) to column (i, j + 2), through column
// (i + 1, j + 1), with i even and j even, then i even and j odd; then lines
// along the middle of a row of cells, two cells long, crossing those.
std::vector<linea_t> lineas(int lado, double paso, size_t cuantas)
{
    std::vector<linea_t> r;
    for (int tanda = 0; tanda < 2; tanda++)
        for (int j = tanda; j + 2 < lado && r.size() < cuantas; j += 2)
            for (int i = 0; i + 2 < lado && r.size() < cuantas; i += 2)
                r.push_back({{(i + 2) * paso, j * paso}, {i * paso, (j + 2) * paso}});
    for (int j = 0; j + 1 < lado && r.size() < cuantas; j++)
        for (int i = 0; i + 2 < lado && r.size() < cuantas; i += 3)
            r.push_back({{i * paso + 1.0, (j + 0.5) * paso}, {(i + 2) * paso - 1.0, (j + 0.5) * paso}});
    return r;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    // The test job opened as the program opens it, its group 1 replaced by
    // the large floor below, whose 400 columns are column lines added to it.
    if (!prueba_fp_unidad_con_obra(unidad.en(""), "\\USR\\VELK\\Q8W\\DATOS\\BANCO.Q8E") ||
        !uni_pon_nombre_obra("BANCO")) {
        printf("the job could not be written\n");
        return 1;
    }
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    uni_registra_funciones_planta();
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
    if (mainobra == NULL) {
        printf("the job could not be opened\n");
        return 1;
    }
    cantoPlb2 = 30;

    const int LADO = 20, ENTRADAS = 200;
    const double PASO = 6.0;
    while (vdefObra.numPilares < LADO * LADO) {
        const int k = vdefObra.numPilares;
        pilar_t c;
        obra_pilar_defecto(&vdefObra, &c);
        mon_pon_pilar(&vdefObra, &c, mon_punto_absoluto(vdefObra.puntos, (k % LADO) * PASO, (k / LADO) * PASO + 100));
        obra_libera_pilar(&c, NULL);
    }
    planta_banco_t f = construye(&vdefObra, LADO);
    enc_abre_indice(f.pl->vigas);
    for (apoyo_t *ap : f.apoyos) enc_calcula_encuentro(ap, NULL, 2, f.pl->vigas, 0, f.pl);
    enc_cierra_indice();
    const int vigasAntes = l_longitud(f.pl->vigas);
    const uint16_t grupo = pl_nGrupo_planta(f.pl);
    ple_grupo_numero(grupo);
    ple_borra_grupo(grupo);
    ple_asigna_grupo(f.pl, grupo);
    ope_fija_grupo_actual(grupo, f.pl);

    setenv("VELKTEST", "1", 1);   // a refused line is logged, not shown
    unre_crea();
    unrece_registra(&ope_GrupoActual);
    confgce_crea(0);
    confgce_datos_viga_actual()->tipoViga = VPLANA;
    confgce_datos_viga_actual()->ancho = 0.30;
    ep_fija_tolerancia_busqueda(0.02);

    // Each line entered, undone and redone at once (the undo stack keeps
    // 20 steps): the undo must give the floor's beams back, the redo the
    // line's.
    tiempos_t entrada, deshacer, rehacer;
    int entradas = 0, mal = 0;
    for (const linea_t &l : lineas(LADO, PASO, ENTRADAS)) {
        const int antes = l_longitud(ope_GrupoActual->vigas);
        auto a = reloj::now();
        dgen_t *d = dgen_crea(ope_GrupoActual, "struct planta_uni_t *");
        ev_primer_punto(NULL, NULL, d, NULL, &l.p);
        ev_segundo_punto_viga(NULL, NULL, d, NULL, &l.q);
        dgen_libera(&d);
        entrada.t.push_back(ms(a, reloj::now()));
        const int despues = l_longitud(ope_GrupoActual->vigas);
        if (despues > antes) entradas++;
        if (getenv("BANCO_DETALLE") != NULL)
            printf("    (%.0f, %.0f)-(%.0f, %.0f) %8.2f ms\n", l.p.x, l.p.y, l.q.x, l.q.y, entrada.t.back());
        if (!unre_posible_UNDO()) {
            mal++;
            continue;
        }
        a = reloj::now();
        unre_deshacer();
        deshacer.t.push_back(ms(a, reloj::now()));
        if (l_longitud(ope_GrupoActual->vigas) != antes) mal++;
        a = reloj::now();
        unre_rehacer();
        rehacer.t.push_back(ms(a, reloj::now()));
        if (l_longitud(ope_GrupoActual->vigas) != despues) mal++;
    }
    const int vigasDespues = l_longitud(ope_GrupoActual->vigas);

    printf("floor: %d columns, %d beams; %d lines entered (%d made beams)\n", l_longitud(ope_GrupoActual->pilares),
           vigasAntes, (int)entrada.t.size(), entradas);
    printf("  entry of one line        median %8.2f ms  mean %8.2f ms  max %8.2f ms  (aim well under 100 ms)\n",
           entrada.mediana(), entrada.media(), entrada.maximo());
    printf("  undo of one line         median %8.2f ms  mean %8.2f ms  max %8.2f ms  (aim well under 100 ms)\n",
           deshacer.mediana(), deshacer.media(), deshacer.maximo());
    printf("  redo of one line         median %8.2f ms  mean %8.2f ms  max %8.2f ms  (aim well under 100 ms)\n",
           rehacer.mediana(), rehacer.media(), rehacer.maximo());
    printf("  beams: %d before, %d after the %d lines; %d undos or redos with a wrong beam count\n", vigasAntes,
           vigasDespues, ENTRADAS, mal);

    const bool bien = mal == 0 && entradas == ENTRADAS;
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
    printf("  %s\n", bien ? "undo and redo give the floors back" : "WRONG BEAM COUNTS");
    return bien ? 0 : 1;
}
