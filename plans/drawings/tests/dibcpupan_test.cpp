// The shear walls of the column details: a straight wall 3.00 x 0.30 of two
// floors of 3 m over the fixture job, its mesh (vertical bars of 16 every
// 0.20, horizontal bars of 8 every 0.20 on both faces, tie cover 2 cm) and
// its ties, recorded in the bar list and drawn, the figures worked here by
// hand from the layout's distances: a vertical bar's centre lies
// r + horizontal diameter + vertical diameter / 2 inside its face, a
// horizontal bar's centre line r + horizontal diameter / 2.
#include "dibcpupan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "armado2d.h"
#include "datmater.h"
#include "dibcpant.h"
#include "dibcpumed.h"
#include "geoobra.h"
#include "descapa.h"
#include "obramat.h"
#include "obranom.h"
#include "opcdib.h"
#include "planos.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"
#include "velkstr.h"

namespace {

const char *const FPL = "/usr/VELK/PANTALLA.FPL";
const double E = 1.0 / 20.0;
const double TOL = 1e-5;

double up05(double l) { return std::ceil(l / 0.05 - 1e-9) * 0.05; }
uint32_t cm(double l) { return (uint32_t)(l * 100.0 + 0.5); }

class PantallaDetalle : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        obra_crea(&o, CIERTO, FALSO);
        prueba_pilares_dibujo(&o);
    }
    void TearDown() override
    {
        dibcpumed_libera_grupos(num, grupos);
        dibcpu_libera_lista_barras(&lista, NULL, &o);
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The wall and its groups in piece mode, floors 1..4, walls only.
    void pantalla(const prueba_malla_pantalla_t &m = prueba_malla_pantalla_t{})
    {
        w = prueba_dib_pantalla(&o, "M1", 8.0, 1, 3, m);
        dibcpumed_agrupa_como(&num, &grupos, &o, 1, 4, FALSO, DESPPIL_SOLO_PANTALLAS, BATCH_COMPONER, CIERTO, CIERTO,
                              CIERTO, FALSO);
    }
    double dV(uint16_t i) { return obra_diametros_barras_pilares(&o)->diam[i].diametro_mm / 1000.0; }
    double dH(uint16_t i) { return obra_diametros_estr_pilares(&o)->diam[i].diametro_mm / 1000.0; }
    std::vector<const barra_lista_t *> de_tipo(int tipo) const
    {
        std::vector<const barra_lista_t *> v;
        for (int i = 0; i < lista.numbarras; i++)
            if (lista.barra[i].tipo == tipo) v.push_back(&lista.barra[i]);
        return v;
    }
    obra_t o{};
    uint16_t w = 0, num = 0;
    pildib_grupo_t *grupos = nullptr;
    lista_barras_t lista{};
};

TEST_F(PantallaDetalle, LaMallaEnLaListaAMano)
{
    pantalla();
    // the fixture's column options: tie cover 2 cm, bars to 0.05, ties also
    // in the slab, no head or foot zones; diameters 16 (bars) and 8 (ties)
    const opcPil_t *op = o.datosRes.opcPil;
    ASSERT_DOUBLE_EQ(op->recubrimiento_geometrico_estribos, 2.0);
    ASSERT_FALSE(op->refuerzo_estribos_cabeza || op->refuerzo_estribos_pie);
    ASSERT_DOUBLE_EQ(dV(5), 0.016);
    ASSERT_DOUBLE_EQ(dH(1), 0.008);
    // two wall floors, two drawings (the upper one ends at the wall's top)
    ASSERT_EQ(num, 2);
    dibcpu_tramo_pantalla_t tp;
    ASSERT_TRUE(dibcpu_tramo_pantalla(&o, &grupos[0], 0, &tp));
    EXPECT_FALSE(tp.ultimo);
    EXPECT_DOUBLE_EQ(tp.z_arriba - tp.z_abajo, 3.0);
    ASSERT_TRUE(dibcpu_barras_pantalla(&o, &grupos[0], 0, CIERTO, CIERTO, &lista));

    // Vertical bars: corners at d = 0.02 + 0.008 + 0.008 = 0.036 from both
    // ends; the face from 0.036 to 2.964 (2.928 / 0.20 -> 15 gaps) on the
    // common grid centred on the face: 0.20, 0.40 ... 2.80, 14 bars, so 16 a
    // face, 32.  Each straight, 3.00 + the lap, up to 0.05.
    const std::vector<const barra_lista_t *> v = de_tipo(BARRA_RECTA);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(dibcpu_num_piezas_barra(v[0]), 32u);
    // the lap the column design takes for that bar: the lap table of the
    // floor's concrete and the column bar steel, the job's seismic switch
    const double solape = dmater_long_solape(obra_indice_acero_barras_pilares(&o),
                                             o.planta[tp.planta_obra - 1].horm_pilares_y_pantallas.indice, 5,
                                             FALSO) /
                          100.0;
    ASSERT_GT(solape, 0.0);
    EXPECT_DOUBLE_EQ(dibcpu_solape_pantalla(&o, tp.planta_obra, 5), solape);
    EXPECT_NEAR(v[0]->longitud, up05(3.0 + solape), 1e-9);

    // Horizontal bars: a U round both ends of each face, its centre line
    // 0.02 + 0.004 = 0.024 inside: 0.252 + 2.952 + 0.252 = 3.456 m; 3.00 at
    // 0.20 (no slab depth on a wall floor): 15 - 1 + 2 = 16 levels; both
    // faces the same shape, one entry of 2 x 16.
    const std::vector<const barra_lista_t *> h = de_tipo(BARRA_GENERICA);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_NEAR(h[0]->longitud, 3.456, 1e-9);
    EXPECT_NEAR(h[0]->long1, 0.252, 1e-9);
    ASSERT_EQ(h[0]->numCodos, 2);
    EXPECT_NEAR(h[0]->codo[0][0], 2.952, 1e-9);
    EXPECT_NEAR(h[0]->codo[1][0], 0.252, 1e-9);
    ASSERT_EQ(h[0]->numVecesDif, 1);
    EXPECT_EQ(h[0]->vecesDif[0].veces, 2);
    EXPECT_EQ(h[0]->vecesDif[0].cantidad, 16);
    ASSERT_EQ(h[0]->numSeparaciones, 1);
    EXPECT_DOUBLE_EQ(h[0]->separacion[0], 0.20);
    EXPECT_EQ(h[0]->indAcero, o.acero_estr_pilares.indice);

    // Schedule rows: the U's two legs off its straight length.
    uint32_t n = 0;
    entrada_barra_t *e = NULL;
    dibcpu_entradas_lista_barras(&lista, &o, &n, &e);
    ASSERT_EQ(n, 2u);   // in the list's order: the bars, then the U
    EXPECT_EQ(e[0].numBarras, 32);
    EXPECT_EQ(e[0].lrecta, cm(up05(3.0 + solape)));
    EXPECT_EQ(e[0].p1, 0);
    EXPECT_EQ(e[1].numBarras, 32);
    EXPECT_EQ(e[1].indAcero, (uint16_t)o.acero_estr_pilares.indice);
    EXPECT_EQ(e[1].p1, 25);
    EXPECT_EQ(e[1].p2, 25);
    EXPECT_EQ(e[1].lrecta, 346 - 50);
    mem_free(e);

    // The metres of each diameter: 32 x the bar's centimetres, 32 x 346 cm.
    dibcpu_metros_t m{};
    dibcpu_libera_lista_barras(&lista, &m, &o);
    EXPECT_NEAR(m.metros[0][5], 32 * cm(up05(3.0 + solape)) / 100.0, 1e-9);
    EXPECT_NEAR(m.metros[1][1], 32 * 3.46, 1e-9);
    EXPECT_TRUE(m.usado[0][5] && m.usado[1][1]);

    // The top floor's bars end at the wall's top: 3.00 - 0.025 straight.
    ASSERT_TRUE(dibcpu_tramo_pantalla(&o, &grupos[1], 0, &tp));
    EXPECT_TRUE(tp.ultimo);
    ASSERT_TRUE(dibcpu_barras_pantalla(&o, &grupos[1], 0, CIERTO, FALSO, &lista));
    ASSERT_EQ(de_tipo(BARRA_RECTA).size(), 1u);
    EXPECT_NEAR(de_tipo(BARRA_RECTA)[0]->long1, 3.0 - 0.025, 1e-9);
    EXPECT_TRUE(de_tipo(BARRA_GENERICA).empty());
}

TEST_F(PantallaDetalle, LasGrapasDeLaPantallaAMano)
{
    prueba_malla_pantalla_t m;
    m.ramas = 2;
    m.sepHTrans = 0.40;   // every second bar of the face
    m.sepVTrans = 0.40;
    pantalla(m);
    ASSERT_EQ(num, 2);
    ASSERT_TRUE(dibcpu_barras_pantalla(&o, &grupos[0], 0, FALSO, CIERTO, &lista));
    // The ties on the right face's 14 inner bars, every second from the
    // first: 7.  Each from bar to bar across the wall: j = 0.004 + 0.008
    // round each bar, the bars 0.036 inside both faces, hooks
    // min(0.07, 0.9 (0.30 - 0.072 - 0.024)) = 0.07:
    // (2j + h) + 2j + 2j + hypot(2j, 0.30 - 0.072 - 2j) + 2j + 2j + (2j + h)
    // = 12 x 0.012 + 2 x 0.07 + hypot(0.024, 0.204).
    const double j = 0.012, largo = 12 * j + 2 * 0.07 + std::hypot(2 * j, 0.30 - 0.072 - 2 * j);
    const std::vector<const barra_lista_t *> g = de_tipo(BARRA_GENERICA);
    const barra_lista_t *grapa = nullptr;
    for (const barra_lista_t *b : g)
        if (b->numCodos == 6) grapa = b;
    ASSERT_NE(grapa, nullptr);
    EXPECT_NEAR(grapa->longitud, largo, 1e-9);
    // two legs a place, 3.00 at 0.40: 8 - 1 + 2 = 9 levels
    ASSERT_EQ(grapa->numVecesDif, 1);
    EXPECT_EQ(grapa->vecesDif[0].veces, 7 * 2);
    EXPECT_EQ(grapa->vecesDif[0].cantidad, 9);
    // more than two bends: the whole length, the bends marked
    uint32_t n = 0;
    entrada_barra_t *e = NULL;
    dibcpu_entradas_lista_barras(&lista, &o, &n, &e);
    bool vista = false;
    for (uint32_t i = 0; i < n; i++)
        if (e[i].p1 == 65535) {
            vista = true;
            EXPECT_EQ(e[i].lrecta, cm(largo));
            EXPECT_EQ(e[i].numBarras, 126);
        }
    EXPECT_TRUE(vista);
    mem_free(e);
}

TEST_F(PantallaDetalle, ElEstriboIgualYElQueNo)
{
    pantalla();
    posBarras_t *pb = dibcpant_posiciones(&o, w, 0);
    ASSERT_NE(pb, nullptr);
    ASSERT_GE(pb->numEstribos, 2);
    uint16_t nz = 0;
    ind_diam_sep_t *z = NULL;
    dibcpu_zonas_pantalla(&o, pb, 3.0, 0.0, &nz, &z);
    ASSERT_EQ(nz, 1);
    EXPECT_EQ(dibcpu_num_estribos(&z[0]), 16u);
    const int i0 = dibcpu_anyade_estribo_pantalla(1, &pb->estribo[0], &o, &lista, nz, z);
    ASSERT_EQ(i0, 0);
    EXPECT_TRUE(dibcpu_estribo_igual_barra(&pb->estribo[0], &lista.barra[0]));
    // a side longer by more than 0.0001: another entry
    estribo_pant_t otro = pb->estribo[0];
    std::vector<segmento_estribo_t> lados(otro.segmentos, otro.segmentos + otro.numLados);
    lados[1].longitud += 0.0002;
    otro.segmentos = lados.data();
    EXPECT_FALSE(dibcpu_estribo_igual_barra(&otro, &lista.barra[0]));
    EXPECT_EQ(dibcpu_anyade_estribo_pantalla(1, &otro, &o, &lista, nz, z), 1);
    // within it: the same entry, one more piece at the same count
    lados[1].longitud = pb->estribo[0].segmentos[1].longitud + 0.00005;
    EXPECT_EQ(dibcpu_anyade_estribo_pantalla(1, &otro, &o, &lista, nz, z), 0);
    EXPECT_EQ(dibcpu_num_piezas_barra(&lista.barra[0]), 2u * 16u);
    // no zone record of its spacing, a diameter past the series: not recordable
    otro.separacion = 0.33;
    EXPECT_EQ(dibcpu_anyade_estribo_pantalla(1, &otro, &o, &lista, nz, z), -1);
    otro.separacion = pb->estribo[0].separacion;
    otro.indDiam = 200;
    EXPECT_EQ(dibcpu_anyade_estribo_pantalla(1, &otro, &o, &lista, nz, z), -1);
    EXPECT_EQ(lista.numbarras, 2);
    mem_free(z);
    dibcpant_libera(pb);
}

TEST_F(PantallaDetalle, LaSeccionDibujadaYLeida)
{
    pantalla();
    opcDib_t opc;
    dibsecc_opciones(&opc, E, 1.0);
    for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) {
        cad_libera(opc.capa[i].nombre);
        opc.capa[i].nombre = cad_formato("S%d", i);
    }
    vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
    ASSERT_NE(s, nullptr);
    double abajo = 0.0;
    ASSERT_TRUE(dibcpu_dibuja_pantalla(s, &o, &grupos[0], 0, &opc, &lista, CIERTO, &abajo));
    vplan_cierra_salida(s);
    const prueba_fpl_t r = prueba_lee_fpl(FPL);
    ASSERT_TRUE(r.completo);
    auto slot = [&](double capa) {
        auto i = r.capas.find((int)capa);
        return i == r.capas.end() ? -1 : std::stoi(i->second.substr(1));
    };
    // the contour: 4 sides, 3.00 x 0.30 centred, at 1:20
    int lados = 0, largos = 0, lineas_estribo = 0;
    for (const auto &l : r.lineas) {
        const double L = std::hypot(l[2] - l[0], l[3] - l[1]);
        if (slot(l[4]) == 0) {
            lados++;
            EXPECT_TRUE(std::fabs(L - 3.0 * E) < TOL || std::fabs(L - 0.30 * E) < TOL) << L;
        }
        if (slot(l[4]) == 1) {
            lineas_estribo++;
            if (std::fabs(L - 2.952 * E) < TOL) largos++;
        }
    }
    EXPECT_EQ(lados, 4);
    // the two U's (3 sides each) and the one label's leader
    EXPECT_EQ(largos, 2);
    EXPECT_EQ(lineas_estribo, 2 * 3 + 1);
    // 32 bars of 16 drawn at their size; the corner bar 0.036 inside the
    // bottom left corner (-1.50, -0.15)
    int barras = 0;
    bool esquina = false;
    for (const auto &c : r.circulos) {
        if (slot(c[3]) != 2) continue;
        barras++;
        EXPECT_NEAR(c[2], E * 0.016 / 2.0, TOL);
        if (std::fabs(c[0] - (-1.5 + 0.036) * E) < TOL && std::fabs(c[1] - (-0.15 + 0.036) * E) < TOL) esquina = true;
    }
    EXPECT_EQ(barras, 32);
    EXPECT_TRUE(esquina);
    // the face labels: the vertical bars' entry, number 1, at 0.20 on each
    // face; the bar legend 32 of 16 with their length
    char cara[32];
    opcdib_rotulo_posicion_separacion(cara, sizeof cara, 1, opc.sin_corchetes, 0.20);
    const std::string d16 = obra_nombre_diametro(obra_diametros_barras_pilares(&o), 5);
    int caras = 0;
    bool leyenda = false, rotulo_estribo = false;
    for (const auto &t : r.textos) {
        if (t.texto == cara) caras++;
        if (t.texto.rfind("32" + d16, 0) == 0) leyenda = true;
        if (t.texto.find("[2]") != std::string::npos || t.texto == "2") rotulo_estribo = true;
    }
    EXPECT_EQ(caras, 2) << cara;
    EXPECT_TRUE(leyenda);
    // every edge dimensioned outside it: "300" twice, "30" twice (the wall's
    // ends, between two border vertices, carry no face label); the bottom
    // edge's dimension line at the options' offset under it
    int largos_cota = 0, cortos_cota = 0;
    for (const auto &t : r.textos)
        if (slot(t.capa) == 4) {
            largos_cota += t.texto == "300" ? 1 : 0;
            cortos_cota += t.texto == "30" ? 1 : 0;
        }
    EXPECT_EQ(largos_cota, 2);
    EXPECT_EQ(cortos_cota, 2);
    bool linea_cota = false;
    for (const auto &l : r.lineas)
        if (slot(l[4]) == 3 && std::fabs(l[1] - (-0.15 * E - opc.cota_desplazamiento)) < TOL &&
            std::fabs(l[3] - l[1]) < TOL && std::fabs(std::fabs(l[2] - l[0]) - 3.0 * E) < TOL)
            linea_cota = true;
    EXPECT_TRUE(linea_cota);
    EXPECT_TRUE(rotulo_estribo);
    EXPECT_LT(abajo, -0.15 * E);
    dibsecc_libera_opciones(&opc);
}

TEST_F(PantallaDetalle, UnaPlantaSinProyectoNoSeMideNiSeDibuja)
{
    pantalla();
    ASSERT_EQ(num, 2);
    // the grouping left out a floor whose result is marked insufficient; a
    // group whose result went away afterwards is neither measured nor drawn
    pantUsada_t *u = &o.pantallas->geoUsada[w].pantUsada;
    armado2d_t *a = (armado2d_t *)arr_GetPuntero(u->result->planta[0], 0);
    a->error = PANT_ARMADO_VERTICAL_INSUFICIENTE;
    EXPECT_FALSE(dibcpu_barras_pantalla(&o, &grupos[0], 0, CIERTO, CIERTO, &lista));
    EXPECT_EQ(lista.numbarras, 0);
    vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
    opcDib_t opc;
    dibsecc_opciones(&opc, E, 1.0);
    EXPECT_FALSE(dibcpu_dibuja_pantalla(s, &o, &grupos[0], 0, &opc, &lista, CIERTO, NULL));
    vplan_cierra_salida(s);
    dibsecc_libera_opciones(&opc);
    // a column group is no wall
    uint16_t nc = 0;
    pildib_grupo_t *gc = NULL;
    dibcpumed_agrupa(&nc, &gc, &o, 1, 4, BATCH_COMPONER);
    dibcpu_tramo_pantalla_t tp;
    for (uint16_t i = 0; i < nc; i++)
        if (gc[i].es_pilar) {
            EXPECT_FALSE(dibcpu_tramo_pantalla(&o, &gc[i], 0, &tp));
        }
    dibcpumed_libera_grupos(nc, gc);
}

TEST_F(PantallaDetalle, UnaPlantaGuardadaConOtrosTramosSeDejaFueraNombrandola)
{
    // the first wall floor's stored result holds a record more than the wall
    // has legs: the grouping leaves that floor out, saying so with the wall
    // and the floor, and the next floor is drawn
    w = prueba_dib_pantalla(&o, "M1", 8.0, 1, 3, prueba_malla_pantalla_t{});
    pantUsada_t *u = &o.pantallas->geoUsada[w].pantUsada;
    arr_AnyadirPuntero(u->result->planta[0], armado2d_Crea());
    EXPECT_EQ(dibcpant_posiciones(&o, w, 0), nullptr);
    const std::vector<std::string> avisos = prueba_informes([&] {
        dibcpumed_agrupa_como(&num, &grupos, &o, 1, 4, FALSO, DESPPIL_SOLO_PANTALLAS, BATCH_NO, CIERTO, CIERTO, CIERTO,
                              FALSO);
    });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("M1"), std::string::npos) << avisos[0];
    char *planta = obra_nombre_planta(&o, (uint16_t)(geo_pantalla_usada(o.pantallas, w)->primeraPlanta + 1));
    EXPECT_NE(avisos[0].find(planta), std::string::npos) << avisos[0];
    cad_libera(planta);
    ASSERT_EQ(num, 1);
    EXPECT_TRUE(dibcpu_barras_pantalla(&o, &grupos[0], 0, CIERTO, CIERTO, &lista));
    EXPECT_GT(lista.numbarras, 0);
}

}   // namespace
