// Tests of sub-commands 1 and 8 run as the floor mode runs them: the
// chooser, the data dialog, then events on the fixture floor (a solid slab
// over mesh 1 with its slab results): a bar picked at its drawn place, a
// rectangle across alignments forwards and backwards, a grouping changed
// once, the second button bringing the data dialog back; the hooks of a
// grouping in depth mode; and each run's changes dropped (the file byte for
// byte as before) or kept (no copy left).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "popupitm.h"
#include "prueba_modificacion.h"

namespace {

class Operacion : public PruebaModificacion {
protected:
    void SetUp() override
    {
        PruebaModificacion::SetUp();
        losa_en_rectangulo();
        graba_resultados();
        mal_modo_barras = 1, mal_diametro = 10, mal_separacion_mm = 50, mal_numero = -1;
        mal_patillas_modo = 11, mal_patillas_longitud = 10, mal_patillas_recubrimiento = 6;
        mal_patillas_distancia = 10, mal_patillas_barras = 11;
    }
    // One event of the row (the row's number, 8, as the shell passes it).
    int evento(char tecla, punto_t p)
    {
        prueba_mal_punto = p;
        return mal_operacion(tecla, 8, pl_);
    }
    // The row chosen: the chooser takes sub-command n on bottom 'H' bars,
    // the data dialog gets `datos` and is accepted.
    int arranca(int n, std::function<void(qdlog)> datos)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([n] {
            qdlog d = dlg_GetDlogPtr();
            dlg_MarcaRadioId(d, 0);
            dlg_MarcaRadioId(d, 3);
            GuionPrueba::clic_id((int16_t)(n + 3));
        });
        guion.paso([datos] {
            qdlog d = dlg_GetDlogPtr();
            datos(d);
            dlg_TerminaDlog(1);
        });
        prueba_mal_zona = ENTE_ZONA_MENU;
        const int r = mal_operacion('0', 8, pl_);
        prueba_mal_zona = ENTE_ZONA_DIBUJO;
        return r;
    }
    // The diameter index of each bar of alignments 0..n-1.
    std::vector<std::vector<int>> diametros(int n)
    {
        std::vector<std::vector<int>> r;
        for (int a = 0; a < n; a++) {
            std::vector<int> v;
            for (const fal_t &b : alineacion(a, 'I')) v.push_back(b.indDiam);
            r.push_back(v);
        }
        return r;
    }
    // The point at parameter t of the bar picked at p as it is drawn.
    punto_t dibujada(punto_t p, double t)
    {
        mal_busqueda_t b{};
        fal_t *lista = nullptr;
        fal_t *al = mal_busca_barra(&p, pl_, &b, &lista, 0, 1);
        EXPECT_NE(al, nullptr);
        fal_libera_barras(lista);
        fal_cierra_fichero();
        const punto_t i = b.extremos[1], e = b.extremos[2];
        return punto_t{i.x + t * (e.x - i.x), i.y + t * (e.y - i.y)};
    }
    // Ends the operation from the environment.
    void termina() { EXPECT_EQ(mal_operacion('0', -1, pl_), -1); }
};

std::function<void(qdlog)> diametro(int entrada)
{
    return [entrada](qdlog d) {
        dlg_MarcaRadioId(d, 4);
        dlg_MarcaItem(dlg_GetItem(d, 6), CIERTO);
        dlg_MarcaItem(dlg_GetItem(d, 8), FALSO);
        pop_SetSeleccion(d, 7, (int16_t)entrada);
    };
}

// Bars of alignments 1, 2 and 3 (y 1.0, 1.5, 2.0), from x = 0.2 to 1.4;
// alignment 2 holds a second bar from 0.5 to 1.0.
std::vector<barra_prueba_t> tres_alineaciones(int grupo = 0)
{
    return {{1, 0.2, 1.0, 1.4, 1.0, 1, grupo}, {2, 0.2, 1.5, 1.4, 1.5, 1, grupo}, {2, 0.5, 1.5, 1.0, 1.5, 2},
            {3, 0.2, 2.0, 1.4, 2.0, 1, grupo}};
}

TEST_F(Operacion, BarraElegidaCambiaSuDiametro)
{
    graba_malla(9, 'I', tres_alineaciones());
    const std::string antes = bytes(ruta_malla());
    opciones_vistas_armados_t *v = vista();
    v->ver_longitudinales = v->ver_superiores = v->ver_armaduras_refuerzo = CIERTO;
    v->ver_transversales = v->ver_inferiores = v->ver_armaduras_punzonamiento = FALSO;
    v->ver_diametro_punzonamiento = FALSO;
    const std::vector<int> vista_antes = switches();
    ASSERT_EQ(arranca(1, diametro(4)), 1);
    EXPECT_EQ(mal_subcomando, 1);
    EXPECT_EQ(mal_ficheros_losas, 1);
    EXPECT_EQ(mal_diametro, 4);
    // the pick finds the bar of alignment 2 from its axis
    mal_busqueda_t b{};
    fal_t *lista = nullptr;
    const punto_t en_eje{1.2, 1.5};
    ASSERT_NE(mal_busca_barra(&en_eje, pl_, &b, &lista, 0, 1), nullptr);
    EXPECT_EQ(b.nAlin, 2);
    EXPECT_EQ(b.nMalla, 1);
    fal_libera_barras(lista);
    fal_cierra_fichero();
    // a click on it where it is drawn
    const punto_t medio = dibujada(en_eje, 0.75);
    EXPECT_EQ(evento('1', medio), 1);
    EXPECT_EQ(diametros(4), (std::vector<std::vector<int>>{{}, {0}, {4, 0}, {0}}));
    EXPECT_FALSE(fal_fichero_abierto());
    EXPECT_EQ(switches(), (std::vector<int>{1, 0, 0, 1, 1, 0, 0})) << "the bottom bars shown while it runs";
    termina();
    EXPECT_EQ(mal_subcomando, 0);
    EXPECT_EQ(mal_ficheros_losas, -1);
    EXPECT_FALSE(ldib_ficheros_abiertos());
    EXPECT_EQ(switches(), vista_antes) << "the view as found";
    mal_restaura_copias(pl_);
    EXPECT_EQ(bytes(ruta_malla()), antes);
}

// A click away from every bar starts a rectangle; its second corner picks
// the bars of the alignments between: forwards only those lying wholly in
// the band, backwards every bar touching it.
TEST_F(Operacion, RectanguloAdelanteYAtras)
{
    const struct {
        punto_t a, b;
        std::vector<std::vector<int>> diam;
    } casos[] = {
        // forwards over x 0.1 .. 1.1 from y 0.8 to 2.2: no first bar lies wholly inside, the second bar does
        {{0.1, 0.8}, {1.1, 2.2}, {{}, {0}, {0, 5}, {0}}},
        // backwards: every bar touching the band
        {{1.1, 0.8}, {0.1, 2.2}, {{}, {5}, {5, 5}, {5}}},
        // forwards over the whole length, alignments 2 and 3 only
        {{0.1, 1.3}, {1.6, 2.2}, {{}, {0}, {5, 5}, {5}}},
    };
    for (const auto &c : casos) {
        graba_malla(9, 'I', tres_alineaciones());
        ASSERT_EQ(arranca(1, diametro(5)), 1);
        EXPECT_EQ(evento('1', c.a), 1);
        EXPECT_EQ(evento('1', c.b), 1);
        EXPECT_EQ(diametros(4), c.diam) << c.a.x << "," << c.a.y;
        termina();
        mal_borra_copias(pl_);
    }
}

// A rectangle over three alignments of one grouping changes the grouping
// once; the second button with nothing started brings the data dialog
// back, and its cancel the chooser, whose cancel ends the row.
TEST_F(Operacion, AgrupacionUnaVezYVuelta)
{
    graba_malla(9, 'I', tres_alineaciones(7));
    ASSERT_EQ(arranca(1, [](qdlog d) {
                  diametro(3)(d);
              }),
              1);
    EXPECT_EQ(evento('1', punto_t{1.6, 0.8}), 1);
    EXPECT_EQ(evento('1', punto_t{0.1, 2.2}), 1);
    EXPECT_EQ(diametros(4), (std::vector<std::vector<int>>{{}, {3}, {3, 3}, {3}}));
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] { dlg_TerminaDlog(0); });   // the data dialog
        guion.paso([] {                             // the chooser: the last family marked
            qdlog d = dlg_GetDlogPtr();
            EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 0)));
            EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 3)));
            dlg_TerminaDlog(0);
        });
        EXPECT_EQ(evento('2', punto_t{1, 1}), -1);
    }
    EXPECT_EQ(mal_subcomando, 0);
    EXPECT_EQ(mal_vista_guardada, nullptr);
}

// Hooks in depth mode on a grouping: every bar of the picked place gets
// the slab depth less the cover at its end nearer the click; kept with the
// group, no copy is left.
TEST_F(Operacion, PatillasDeUnaAgrupacion)
{
    graba_malla(9, 'I', tres_alineaciones(7));
    ASSERT_EQ(arranca(8, [](qdlog d) {
                  dlg_MarcaRadioId(d, 5);   // depth less cover
                  dlg_MarcaRadioId(d, 8);   // the ends of the selection
                  dlg_SetTextoItem(d, dlg_GetItem(d, 7), " 6");
              }),
              1);
    EXPECT_EQ(mal_patillas_modo, 11);
    // the stretch of alignment 1 and its depth at the start, where the click is
    punto_t S, E;
    double ci = 0, cf = 0;
    ASSERT_TRUE(mal_tramo_alineacion(0, 1, 0.8, 1.0, 'H', 'I', &S, &E, &ci, &cf));
    const double gancho = ci - 0.06;
    ASSERT_GT(gancho, 0.05);
    // a click near the start of the bar as drawn (its lane beside the axis)
    const punto_t clic = dibujada(punto_t{0.3, 1.0}, 0.1);
    EXPECT_EQ(evento('1', clic), 1);
    for (int a = 1; a <= 3; a++) {
        const std::vector<fal_t> v = alineacion(a, 'I');
        ASSERT_FALSE(v.empty());
        EXPECT_NEAR(v[0].pataI, gancho, 1e-6) << a;
        EXPECT_NEAR(v[0].pataD, 0, 1e-6) << a;
        if (v.size() > 1) {
            EXPECT_NEAR(v[1].pataI, 0, 1e-6) << "the second bar is of another place";
        }
    }
    termina();
    mal_borra_copias(pl_);
    char *copia = opath_ruta_fichero(vdefObra.nombre, "TMP", "MA001.ALO", FALSO);
    EXPECT_FALSE(vdir_existe_fichero(copia));
    free(copia);
    EXPECT_NEAR(alineacion(2, 'I').at(0).pataI, gancho, 1e-6);
}

}  // namespace
