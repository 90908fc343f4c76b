// Tests of the bar layout and the bar continuity of column sections: the
// corner and face bars of a rectangle, a circular record in a rectangle
// (its pairs to the faces with fewer bars, the first to the Y faces of a
// section taller than wide), a circle's bars at equal angles from just
// right of its lowest point, a rectangular record in a circle, the face
// counts of the transition data, every bar inside the tie core; and the
// continuity of corners and face bars on equal sections at every fixed
// point, one side shrunk past the tolerance, and a face bar that would
// stand in the upper piece's cover; the layout into the caller's room.
#include "armpilar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pilares_prueba.h"

namespace {

class Barras : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        const double d[3] = {12, 16, 20};
        for (int i = 0; i < 3; i++) diamB_[i] = {NULL, d[i], M_PI * d[i] * d[i] / 4e6, 0, 1, 1, NULL};
        const double e[2] = {6, 8};
        for (int i = 0; i < 2; i++) diamE_[i] = {NULL, e[i], M_PI * e[i] * e[i] / 4e6, 0, 1, 1, NULL};
        barras = {3, diamB_};
        estribos = {2, diamE_};
    }
    void TearDown() override
    {
        for (planta_pilar_t &p : plantas_) descpiez_libera(p.pieza, NULL);
        if (pos.barra != NULL) mem_free(pos.barra);
        ObraPilares::TearDown();
    }
    planta_pilar_t *rect(double bx, double by)
    {
        plantas_.push_back(planta_pilar_t{});
        plantas_.back().pieza = descpiez_crea_hormigon_rectangular(bx, by);
        return &plantas_.back();
    }
    planta_pilar_t *circ(double d)
    {
        plantas_.push_back(planta_pilar_t{});
        plantas_.back().pieza = descpiez_crea_hormigon_circular(d);
        return &plantas_.back();
    }
    static tramo_result_t rectangular(BYTE esq, BYTE nx, BYTE dx, BYTE ny, BYTE dy)
    {
        tramo_result_t r{};
        r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
        r.rr.esq = {4, esq, 0};
        r.rr.caraX = {nx, dx, 0};
        r.rr.caraY = {ny, dy, 0};
        pires_transicion_defecto(&r);
        r.rr.estrR = {1, 0, 0.15};
        return r;
    }
    static tramo_result_t circular(BYTE n, BYTE d)
    {
        tramo_result_t r{};
        r.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
        r.rc.barras = {n, d, 0};
        r.rc.estrC = {1, 0, 0.15};
        r.rc.numCercosTodaSeccion = 1;
        return r;
    }
    void coloca(const planta_pilar_t *pl, const tramo_result_t &r, BOOL transicion = FALSO)
    {
        if (pos.barra != NULL) mem_free(pos.barra);
        pos = {0, NULL};
        armpilar_posicion_barras(pl, &r, &barras, &estribos, NULL, 2.5, transicion, &pos);
    }
    // Every bar of the list lies inside the tie core of a rectangle.
    void dentro_del_nucleo(double bx, double by)
    {
        for (int i = 0; i < pos.numero; i++) {
            const barra_sec_t &b = pos.barra[i];
            EXPECT_LE(std::fabs(b.x) + b.diam / 2, bx / 2 - 0.025 - 0.006 + 1e-12) << i;
            EXPECT_LE(std::fabs(b.y) + b.diam / 2, by / 2 - 0.025 - 0.006 + 1e-12) << i;
        }
    }

    serie_diametros_t barras{}, estribos{};
    pos_barras_t pos{0, NULL};

private:
    diametro_t diamB_[3], diamE_[2];
    std::vector<planta_pilar_t> plantas_ = [] {
        std::vector<planta_pilar_t> v;
        v.reserve(8);
        return v;
    }();
};

void en(const barra_sec_t &b, double x, double y, double d, const char *que)
{
    EXPECT_NEAR(b.x, x, 1e-12) << que;
    EXPECT_NEAR(b.y, y, 1e-12) << que;
    EXPECT_NEAR(b.diam, d, 1e-12) << que;
}

TEST_F(Barras, RectanguloConBarrasDeEsquinaYCara)
{
    const planta_pilar_t *pl = rect(0.30, 0.40);
    coloca(pl, rectangular(1, 2, 0, 2, 0));   // 4 of 16, 2 + 2 of 12, ties of 6, cover 2.5
    ASSERT_EQ(pos.numero, 8);
    const double a1 = 0.008 + 0.025 + 0.006, a2 = 0.006 + 0.025 + 0.006;
    en(pos.barra[0], -0.15 + a1, -0.20 + a1, 0.016, "esquina 0");
    en(pos.barra[1], 0.15 - a1, -0.20 + a1, 0.016, "esquina 1");
    en(pos.barra[2], 0.15 - a1, 0.20 - a1, 0.016, "esquina 2");
    en(pos.barra[3], -0.15 + a1, 0.20 - a1, 0.016, "esquina 3");
    en(pos.barra[4], 0.0, -0.20 + a2, 0.012, "cara X inferior");
    en(pos.barra[5], 0.0, 0.20 - a2, 0.012, "cara X superior");
    en(pos.barra[6], -0.15 + a2, 0.0, 0.012, "cara Y izquierda");
    en(pos.barra[7], 0.15 - a2, 0.0, 0.012, "cara Y derecha");
    EXPECT_NEAR(pos.barra[4].area, M_PI * 0.012 * 0.012 / 4, 1e-15);
    dentro_del_nucleo(0.30, 0.40);
    // an insufficient record has no bars
    tramo_result_t r = rectangular(1, 2, 0, 2, 0);
    r.insuficiente = CIERTO;
    coloca(pl, r);
    EXPECT_EQ(pos.numero, 0);
    EXPECT_EQ(pos.barra, nullptr);
}

TEST_F(Barras, RegistroCircularEnUnRectangulo)
{
    struct {
        double bx, by;
        BYTE n;
        int caraX, caraY;
    } casos[] = {
        {0.30, 0.40, 8, 2, 2},    // first pair to the Y faces, the second to X
        {0.40, 0.30, 6, 2, 0},    // wider than tall: the pair goes to X
        {0.30, 0.40, 6, 0, 2},
        {0.30, 0.30, 10, 4, 2},   // square: X first, then Y, then X
    };
    for (const auto &c : casos) {
        const planta_pilar_t *pl = rect(c.bx, c.by);
        coloca(pl, circular(c.n, 1));
        ASSERT_EQ(pos.numero, c.n) << c.bx << "x" << c.by << " " << int(c.n);
        int x = 0, y = 0;
        for (int i = 4; i < pos.numero; i++) {
            if (std::fabs(std::fabs(pos.barra[i].y) - (c.by / 2 - 0.039)) < 1e-12) x++;
            if (std::fabs(std::fabs(pos.barra[i].x) - (c.bx / 2 - 0.039)) < 1e-12) y++;
        }
        EXPECT_EQ(x, c.caraX) << c.bx << "x" << c.by << " " << int(c.n);
        EXPECT_EQ(y, c.caraY) << c.bx << "x" << c.by << " " << int(c.n);
        dentro_del_nucleo(c.bx, c.by);
    }
}

TEST_F(Barras, CirculoConBarrasAIgualesAngulos)
{
    const planta_pilar_t *pl = circ(0.40);
    for (BYTE n : {6, 8, 10, 12}) {
        coloca(pl, circular(n, 1));
        ASSERT_EQ(pos.numero, n);
        const double r = 0.20 - (0.008 + 0.025 + 0.006);
        for (int i = 0; i < n; i++) {
            const double th = (i + 0.5) * 2 * M_PI / n;
            en(pos.barra[i], r * std::sin(th), -r * std::cos(th), 0.016, "barra");
        }
    }
    // a rectangular record in a circle: the face bars of the corners'
    // diameter join them, the others keep their own diameter and circle
    coloca(pl, rectangular(1, 2, 1, 2, 0));
    ASSERT_EQ(pos.numero, 8);
    int de12 = 0;
    for (int i = 0; i < 8; i++) {
        const barra_sec_t &b = pos.barra[i];
        const double r = 0.20 - (b.diam / 2 + 0.025 + 0.006);
        EXPECT_NEAR(std::hypot(b.x, b.y), r, 1e-12) << i;
        if (b.diam == 0.012) de12++;
    }
    EXPECT_EQ(de12, 2);
}

TEST_F(Barras, LasCarasDeLaTransicion)
{
    const planta_pilar_t *pl = rect(0.40, 0.40);
    tramo_result_t r = rectangular(1, 2, 0, 2, 0);
    r.rr.armadura_transicion = CIERTO;
    r.rr.transCaraXInf = {1, 1};
    r.rr.transCaraXSup = {2, 0};
    r.rr.transCaraYIzq = {0, 0};
    r.rr.transCaraYDer = {0, 0};
    coloca(pl, r, CIERTO);
    EXPECT_EQ(pos.numero, 4 + 4);   // the X faces' totals, no Y-face bars
    dentro_del_nucleo(0.40, 0.40);
    coloca(pl, r, FALSO);
    EXPECT_EQ(pos.numero, 8);       // the record's own counts
    r.rr.transCaraXSup = {1, 0};    // unequal totals of a face pair
    std::vector<std::string> avisos = prueba_informes([&] { coloca(pl, r, CIERTO); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("numBarrasCaraXInf == numBarrasCaraXSup"));
    EXPECT_EQ(pos.numero, 0);
}

TEST_F(Barras, EnElLugarDelLlamadorComoEnUnaListaPropia)
{
    // The layout into the caller's room gives the same bars as the list of
    // its own; a room too small is left untouched and the count says the
    // room needed.
    struct Caso {
        const planta_pilar_t *pl;
        tramo_result_t r;
        BOOL transicion;
    };
    tramo_result_t trans = rectangular(1, 2, 0, 2, 0);
    trans.rr.armadura_transicion = CIERTO;
    trans.rr.transCaraXInf = {1, 1};
    trans.rr.transCaraXSup = {2, 0};
    trans.rr.transCaraYIzq = trans.rr.transCaraYDer = {0, 0};
    const std::vector<Caso> casos = {{rect(0.30, 0.40), rectangular(1, 2, 0, 2, 0), FALSO},
                                     {rect(0.60, 0.30), rectangular(2, 6, 1, 0, 0), FALSO},
                                     {rect(0.40, 0.40), trans, CIERTO},
                                     {circ(0.40), circular(10, 1), FALSO},
                                     {circ(0.40), rectangular(1, 2, 1, 2, 0), FALSO}};
    for (size_t k = 0; k < casos.size(); k++) {
        SCOPED_TRACE(k);
        const Caso &c = casos[k];
        coloca(c.pl, c.r, c.transicion);
        ASSERT_GT(pos.numero, 4);
        std::vector<barra_sec_t> lugar(pos.numero, barra_sec_t{9, 9, 9, 9});
        pos_barras_t corto{0, NULL};
        armpilar_posicion_barras_en(c.pl, &c.r, &barras, &estribos, 2.5, c.transicion, lugar.data(),
                                    (uint16_t)(pos.numero - 1), &corto);
        EXPECT_EQ(corto.numero, pos.numero);
        EXPECT_EQ(corto.barra, nullptr);
        EXPECT_EQ(lugar[0].x, 9.0);
        pos_barras_t en_lugar{0, NULL};
        armpilar_posicion_barras_en(c.pl, &c.r, &barras, &estribos, 2.5, c.transicion, lugar.data(),
                                    (uint16_t)lugar.size(), &en_lugar);
        ASSERT_EQ(en_lugar.numero, pos.numero);
        EXPECT_EQ(en_lugar.barra, lugar.data());
        for (int i = 0; i < pos.numero; i++) {
            EXPECT_EQ(lugar[(size_t)i].x, pos.barra[i].x) << i;
            EXPECT_EQ(lugar[(size_t)i].y, pos.barra[i].y) << i;
            EXPECT_EQ(lugar[(size_t)i].diam, pos.barra[i].diam) << i;
            EXPECT_EQ(lugar[(size_t)i].area, pos.barra[i].area) << i;
        }
    }
}

TEST_F(Barras, ContinuidadEnSeccionesIgualesYUnLadoEncogido)
{
    const double a = 0.01, b = 0.1;   // tolerance 1 mm
    const tramo_result_t r = rectangular(1, 6, 0, 6, 0);
    for (int32_t fijo = 0; fijo <= 8; fijo++) {
        const planta_pilar_t *pl = rect(0.30, 0.40), *sup = rect(0.30, 0.40);
        for (int e = 0; e < 4; e++) EXPECT_EQ(armpilar_esquina_continua(pl, sup, fijo, e, a, b), 1) << fijo << " " << e;
        for (int c = 0; c < 4; c++)
            for (int k = 0; k < 3; k++)
                EXPECT_EQ(armpilar_barra_cara_continua(pl, sup, fijo, c, k, 3, a, b, &r, &barras, &estribos, 2.5), 1)
                    << fijo << " " << c << " " << k;
    }
    // fixed point 1, the lower left corner (the centre lies half a width
    // right of it and half a depth above): the right side moves in
    for (double menos : {0.0009, 0.0011}) {
        const planta_pilar_t *pl = rect(0.30, 0.40), *sup = rect(0.30 - menos, 0.40);
        const int sigue = menos < 0.001 ? 1 : 0;
        EXPECT_EQ(armpilar_esquina_continua(pl, sup, 1, 0, a, b), 1) << menos;
        EXPECT_EQ(armpilar_esquina_continua(pl, sup, 1, 3, a, b), 1) << menos;
        EXPECT_EQ(armpilar_esquina_continua(pl, sup, 1, 1, a, b), sigue) << menos;
        EXPECT_EQ(armpilar_esquina_continua(pl, sup, 1, 2, a, b), sigue) << menos;
        EXPECT_EQ(armpilar_barra_cara_continua(pl, sup, 1, 2, 0, 3, a, b, &r, &barras, &estribos, 2.5), 1) << menos;
        EXPECT_EQ(armpilar_barra_cara_continua(pl, sup, 1, 3, 0, 3, a, b, &r, &barras, &estribos, 2.5), sigue) << menos;
        EXPECT_EQ(armpilar_barra_cara_continua(pl, sup, 1, 0, 1, 3, a, b, &r, &barras, &estribos, 2.5), 1) << menos;
    }
}

TEST_F(Barras, UnaBarraQueQuedariaEnElRecubrimientoDeArribaNoSigue)
{
    // 0.40 wide below, 0.22 above, centred: the first of three bars of an X
    // face lies inside the upper concrete but in its cover
    const planta_pilar_t *pl = rect(0.40, 0.40), *sup = rect(0.22, 0.40);
    const tramo_result_t r = rectangular(1, 6, 0, 0, 0);
    EXPECT_EQ(armpilar_barra_cara_continua(pl, sup, 0, 0, 0, 3, 0.01, 0.1, &r, &barras, &estribos, 2.5), 0);
    EXPECT_EQ(armpilar_barra_cara_continua(pl, sup, 0, 0, 1, 3, 0.01, 0.1, &r, &barras, &estribos, 2.5), 1);
}

}  // namespace
