// Beam entry at size: the floor of the encounters benchmark (400 columns on
// a 6 m grid, 2,000 beams over column and beam supports) outlined once, the
// floor program's undo provider on the environment's undo stack.  Enters 200
// beams one by one, as the beam row enters them, each on a diagonal from a
// column to the column two cells away (crossing the column between, the
// main beams and the secondary beams of both cells; the last ones along
// the middle of a row of cells, crossing beams only), then undoes and
// redoes each.  A refused line is logged (VELKTEST) and counted.  Then, on a
// headless 1024 x 768 screen showing the whole floor, 50 more lines, each
// entered (drawing what it changes, as on the program's screen) and the
// whole floor redrawn after it.  Aim: each entry, each undo and redo, and
// each entry with its redraw, well under 100 ms.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "banco_obra_vigas.h"
#include "dibplant.h"
#include "entrviga.h"
#include "escalas.h"
#include "prueba_pantalla_planta.h"
#include "velkdgen.h"

namespace {

using namespace banco_obra_vigas;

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
    if (!abre(unidad)) return 1;
    const int ENTRADAS = 200;
    const int vigasAntes = l_longitud(ope_GrupoActual->vigas);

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

    // The same floor on a screen: more lines, each entered and the floor
    // redrawn whole.
    const int REDIBUJADAS = 50;
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla, 1024, 768);
    punto_t o = {-1.0, 99.0}, e = {(LADO - 1) * PASO + 1.0, 100.0 + (LADO - 1) * PASO + 1.0};
    esc_CambiaVentanaPantalla(&o, &e);
    tiempos_t redibujo;
    int redibujadas = 0;
    const std::vector<linea_t> mas = lineas(LADO, PASO, ENTRADAS + REDIBUJADAS);
    for (size_t k = ENTRADAS; k < mas.size(); k++) {
        const int antes = l_longitud(ope_GrupoActual->vigas);
        auto a = reloj::now();
        dgen_t *d = dgen_crea(ope_GrupoActual, "struct planta_uni_t *");
        ev_primer_punto(NULL, NULL, d, NULL, &mas[k].p);
        ev_segundo_punto_viga(NULL, NULL, d, NULL, &mas[k].q);
        dgen_libera(&d);
        dp_dibuja_planta(NULL, ope_GrupoActual, PANTALLA);
        redibujo.t.push_back(ms(a, reloj::now()));
        redibujadas += l_longitud(ope_GrupoActual->vigas) > antes;
    }
    pantalla_planta_cierra(&pantalla);

    printf("floor: %d columns, %d beams; %d lines entered (%d made beams)\n", l_longitud(ope_GrupoActual->pilares),
           vigasAntes, (int)entrada.t.size(), entradas);
    entrada.imprime("entry of one line");
    deshacer.imprime("undo of one line");
    rehacer.imprime("redo of one line");
    printf("on a 1024 x 768 screen showing the whole floor (%d panels): %d lines entered (%d made beams)\n",
           l_longitud(ope_GrupoActual->panyos), (int)redibujo.t.size(), redibujadas);
    redibujo.imprime("entry, floor redrawn");
    printf("  beams: %d before, %d after the %d lines; %d undos or redos with a wrong beam count\n", vigasAntes,
           vigasDespues, ENTRADAS, mal);
    const bool bien = mal == 0 && entradas == ENTRADAS && redibujadas == REDIBUJADAS;
    cierra();
    printf("  %s\n", bien ? "undo and redo give the floors back" : "WRONG BEAM COUNTS");
    return bien ? 0 : 1;
}
