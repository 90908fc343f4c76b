// The slab hand-over's own nodes on small hand-made floors: where the mesh
// slabs' edges cross their grid lines, the beams along those edges are cut,
// the cuts renumbered in CAMBNUD.TMP and the pieces moved into
// BARRLOSA.DAT; the files are read back by the slab program's reader
// (PRULOS.TMP) and the test readers of their grammar (the others), and the pieces, lengths and loads checked against figures
// worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cargas.h"
#include "contorno.h"
#include "elemento.h"
#include "frelems.h"
#include "grabamod.h"
#include "listas.h"
#include "modelo.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_cambnud.h"
#include "prueba_casa_nudos.h"
#include "prueba_modelo.h"
#include "prueba_entrega_prulos.h"
#include "prulos.h"
#include "velkfrnt.h"
#include "lccambnud.h"
#include "lcretal.h"
#include "prueba_termina.h"

namespace {

class Cruces : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
    }
    void TearDown() override
    {
        elemento_registra_sismo(NULL, NULL);
        PruebaModelo::TearDown();
    }

public:
    std::vector<planta_uni_t *> grupos_;
    uint16_t a = 0, b = 0, c = 0, d = 0, e = 0;

    // Columns at the corners of 5 x 4 m and one more at (10, 0), 0.30 m
    // beams 0.50 deep on the four sides of the bay and from (5, 0) to
    // (10, 0), over a floor group of n storeys (with a group of one floor
    // above it when n > 1, where the columns end).
    planta_uni_t *vano(uint16_t n)
    {
        if (n == 1) grupos({1});
        else grupos({n, 1});   // a column line ends in a group of one floor
        const uint16_t gpf = obra()->numGrupos;
        a = columna(0, 0, gpf), b = columna(5, 0, gpf), c = columna(5, 4, gpf), d = columna(0, 4, gpf);
        e = columna(10, 0, gpf);
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupos_[1] = planta_de_grupo(1);
        auto viga_de = [&](uint16_t i, double xi, double yi, uint16_t j, double xj, double yj) {
            viga(seccion(VPLANA, 0.30, 0.50), {en_planta(i, xi, yi), en_planta(j, xj, yj)});
        };
        viga_de(a, 0, 0, b, 5, 0);
        viga_de(b, 5, 0, c, 5, 4);
        viga_de(c, 5, 4, d, 0, 4);
        viga_de(d, 0, 4, a, 0, 0);
        viga_de(b, 5, 0, e, 10, 0);
        obra()->normaHorm = 1;
        return grupos_[1];
    }
    std::string entrega(modelo_t **m, prl_fichero_t *f)
    {
        hipotesis();
        std::string er;
        *m = mod_genera(obra(), grupos_.data(), &er);
        if (*m == nullptr) return "modelo: " + er;
        return prueba_entrega_losas(*m, obra(), grupos_.data(), unidad, f);
    }
    std::string cambios(std::vector<cbn_grupo_t> *g, const std::vector<uint16_t> &plantas)
    {
        return prueba_lee_cambios_y_barras(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CAMBNUD.TMP")),
                                           UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/BARRLOSA.DAT")), plantas,
                                           obra()->datosCalc->numHipotesisFrontEstaticas, false, g);
    }
};

lista_t *cuadrado(double x0, double y0, double x1, double y1)
{
    lista_t *l = l_crear();
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) l_insertar_cola(p_crea(x, y), l);
    return l;
}

double area(const lc_contorno_prulos_t &c)
{
    double s = 0;
    for (size_t i = 0; i < c.size(); i++) s += c[i].x * c[(i + 1) % c.size()].y - c[(i + 1) % c.size()].x * c[i].y;
    return s / 2;
}

// Whole within what the file's six decimals of a plan point leave of a
// grid unit of 1/6 m.
bool entero(double v) { return std::fabs(v - std::round(v)) < 1e-5; }

double largo(const mod_barra_t &x)
{
    return std::hypot(x.xext + x.dxext - x.xorg - x.dxorg, x.yext + x.dyext - x.yorg - x.dyorg);
}

}   // namespace

// A solid slab between the beams' faces (0.15 .. 4.85 by 0.15 .. 3.85) on a
// grid of 0.5 m cells, its lines 1/6 m apart, main line 0 (grid 2) a cell
// below and left of it, so its edge runs on grid lines x = 5 and y = 5 and
// between lines at 33.2 and 27.2: 3 vertices on a line and 28 + 22 + 28 +
// 22 crossings inside the sides, 103 node lines.  The three corners on a
// line lie on the columns' faces and share the columns' nodes; the other
// 100 lie on the four beams' faces and share new nodes on the beams' axes.
// The four beams are cut there into 29 + 23 + 29 + 23 = 104 pieces, all
// the slab model's: 2 x 4.70 + 2 x 3.70 =
// 16.80 m between the columns' faces, their weight 0.30 x 0.50 x 2.5 x 16.80
// = 6.30 t; a line load of 1 t/m from x = 1 to 3 on the first beam (2 t
// between x = 1 and 3) and 2 t at x = 2.5 follow their pieces.  The beam
// from (5, 0) to (10, 0) carries no slab: it stays in the model, 4.70 m.
// With two storeys the group's new numbers are kept twice and the pieces
// of the second storey are written nowhere.
TEST_F(Cruces, LasVigasDeBordeSeCortanEnLosCrucesDeLaMalla)
{
    for (uint16_t n : {1, 2}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        planta_uni_t *pl = vano(n);
        panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0.15, 0.15, 4.85, 3.85);
        pa->alto = 25;
        l_insertar_cola(carl_crea(p_crea(1, 0), p_crea(3, 0), 1.0, 2), pl->cargasl);
        l_insertar_cola(car_crea(p_crea(2.5, 0), 2.0, 2), pl->cargasp);
        modelo_t *m = nullptr;
        prl_fichero_t f;
        ASSERT_EQ(entrega(&m, &f), "");
        const uint32_t numeros = (uint32_t)m->numeros.size();
        ASSERT_EQ(f.grupos.size(), n == 1 ? 2u : 3u);
        ASSERT_EQ(f.grupos[1].mallas.size(), 1u);
        const prl_malla_t &ma = f.grupos[1].mallas[0];
        ASSERT_EQ(ma.losas.size(), 1u);
        const lc_losa_prulos_t &l = ma.losas[0];
        ASSERT_EQ(l.contornos.size(), 1u);
        ASSERT_EQ(l.nudos.size(), 103u);
        EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
        std::set<unsigned long> columnas, nuevos;
        for (const lc_nudo_prulos_t &x : l.nudos) {
            // every line stands on a crossing of the edge with the grid
            const double gx = (x.x - ma.BaseX) / ma.deltaX, gy = (x.y - ma.BaseY) / ma.deltaY;
            EXPECT_TRUE(entero(gx) || entero(gy)) << gx << " " << gy;
            EXPECT_TRUE(std::fabs(x.x - 0.15) < 1e-6 || std::fabs(x.x - 4.85) < 1e-6 || std::fabs(x.y - 0.15) < 1e-6 ||
                        std::fabs(x.y - 3.85) < 1e-6);
            ASSERT_GT(x.nudo, 0);
            if ((uint32_t)x.nudo <= numeros) {
                columnas.insert(x.nudo);
                EXPECT_EQ(m->numeros[x.nudo - 1].nivel, 1);
            } else {
                EXPECT_TRUE(nuevos.insert(x.nudo).second) << "repeated " << x.nudo;
                // on a beam's axis, a face (0.15) off the crossing, the
                // node rounded to four decimals as the floor model rounds
                EXPECT_NEAR(std::fabs(x.x - x.xNudo) + std::fabs(x.y - x.yNudo), 0.15, 1e-4);
                EXPECT_TRUE(std::fabs(x.xNudo) < 1e-9 || std::fabs(x.xNudo - 5) < 1e-9 || std::fabs(x.yNudo) < 1e-9 ||
                            std::fabs(x.yNudo - 4) < 1e-9);
            }
            EXPECT_EQ(prueba_coaccion(x), 'N');
        }
        EXPECT_EQ(columnas.size(), 3u);
        EXPECT_EQ(nuevos.size(), 100u);

        std::vector<cbn_grupo_t> g;
        ASSERT_EQ(cambios(&g, n == 1 ? std::vector<uint16_t>{1, 1} : std::vector<uint16_t>{1, n, 1}), "");
        EXPECT_TRUE(g[0].cambios.empty());
        ASSERT_EQ(g[1].cambios.size(), 100u);
        std::set<long> negativos;
        for (const auto &[viejo, nuevo] : g[1].cambios) {
            EXPECT_EQ(nuevos.count(viejo), 1u) << viejo;
            EXPECT_LT(nuevo, 0);
            negativos.insert(nuevo);
        }
        EXPECT_EQ(*negativos.begin(), -100);
        EXPECT_EQ(*negativos.rbegin(), -1);
        EXPECT_EQ(negativos.size(), 100u);
        {
            // the slab program's own reader takes the same blocks: none in
            // the foundation's, the 100 renumbered nodes in the floor's
            const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CAMBNUD.TMP"));
            std::vector<char> copia(texto.begin(), texto.end());
            FILE *t = fmemopen(copia.data(), copia.size(), "r");
            ASSERT_NE(t, nullptr);
            // and its walk of BARRLOSA.DAT takes the same pieces, at the
            // same bytes, with their bodies and loads checked
            FILE *dat = fopen(unidad.en("usr/VELK/TEMPORAL/BARRLOSA.DAT").c_str(), "rb");
            ASSERT_NE(dat, nullptr);
            int64_t menor = 0, posBarras = 0;
            uint16_t nuevosGrupo = 7;
            uint32_t numBarras = 0;
            lc_barra_externa_t **barras = nullptr;
            const uint16_t F = obra()->datosCalc->numHipotesisFrontEstaticas;
            auto grupo = [&](uint16_t gr, uint16_t plantas) {
                return termina([&] {
                    lc_lee_cambios_y_barras(t, "CAMBNUD.TMP", dat, "BARRLOSA.DAT", gr, &nuevosGrupo, &numBarras,
                                            &barras, &posBarras, &menor, F, 0, plantas, 109);
                });
            };
            ASSERT_EQ(grupo(0, 1), -1) << razon;
            EXPECT_EQ(nuevosGrupo, 0u);
            EXPECT_EQ(s_numNudosCambiar, 0u);
            EXPECT_EQ(numBarras, 0u);
            ASSERT_EQ(grupo(1, n), -1) << razon;
            EXPECT_EQ(nuevosGrupo, 100u);
            EXPECT_EQ(menor, -100);
            ASSERT_EQ(s_numNudosCambiar, 100u);
            for (uint32_t i = 0; i < 100; i++) {
                EXPECT_EQ(s_NudosCambiar[i].viejo, g[1].cambios[i].first);
                EXPECT_EQ(s_NudosCambiar[i].nuevo, g[1].cambios[i].second);
            }
            ASSERT_EQ(numBarras, g[1].barras.size());
            for (uint32_t i = 0; i < numBarras; i++) {
                const lc_barra_externa_t *b = lc_barra_externa(i, numBarras, barras);
                EXPECT_EQ(b->primero, g[1].barras[i].primero) << i;
                EXPECT_EQ(b->segundo, g[1].barras[i].segundo) << i;
                EXPECT_EQ(b->parte, g[1].barras[i].parte) << i;
                EXPECT_EQ(b->inicio, (int64_t)g[1].barras[i].inicio) << i;
                EXPECT_EQ(b->fin, (int64_t)g[1].barras[i].fin) << i;
            }
            EXPECT_EQ(posBarras, (int64_t)g[1].barras.back().fin);
            lc_libera_barras_externas(&numBarras, &barras);
            lc_libera_nudos_cambiar();
            fclose(dat);
            fclose(t);
        }

        // the pieces: every new node between two of them, the lengths and
        // the loads by hand
        ASSERT_EQ(g[1].barras.size(), 104u);
        std::map<long, int> veces;
        double L = 0, peso = 0, viva = 0;
        for (const cbn_barra_t &x : g[1].barras) {
            EXPECT_TRUE(x.primero < 0 || x.segundo < 0);
            for (int32_t k : {x.primero, x.segundo})
                if (k < 0) veces[k]++;
                else EXPECT_LE((uint32_t)k, numeros);
            EXPECT_EQ((uint32_t)x.parte, m->partesNivel[1]);
            EXPECT_DOUBLE_EQ(x.geo[2], 0.0);   // relative to the storey
            EXPECT_EQ(x.usos, n);
            L += x.longitud();
            for (const cbn_carga_t &q : x.cargas) {
                const double v = -q.valores[0];   // upward positive in the file
                if (q.tipo == 0x101) peso += v * x.longitud();
                else if (q.tipo == 0x102) viva += v * (q.valores[2] - q.valores[1]);
                else if (q.tipo == 0x105) viva += v;
            }
        }
        for (long k = -100; k <= -1; k++) EXPECT_EQ(veces[k], 2) << k;
        EXPECT_NEAR(L, 16.8, 1e-6);
        EXPECT_NEAR(peso, 0.30 * 0.50 * 2.5 * 16.8, 1e-6);
        EXPECT_NEAR(viva, 2.0 + 2.0, 1e-6);

        // the model keeps the other beam, on each storey; the edge beams'
        // pieces of the further storey are written nowhere
        double enModelo = 0;
        size_t repetidas = 0;
        for (const mod_barra_t &x : m->barras) {
            if (x.enLosa == MOD_BARRA_EN_MODELO && !x.vigueta) enModelo += largo(x);
            repetidas += x.enLosa == MOD_BARRA_REPETIDA;
        }
        EXPECT_NEAR(enModelo, 4.70 * n, 1e-6);
        EXPECT_EQ(repetidas, 104u * (n - 1u));

        // ELEMENTO.PRV holds the model's beams alone, and no force value of
        // its records is one that BARRLOSA.DAT keeps for its pieces
        std::string er;
        ASSERT_TRUE(mod_graba(m, NULL, &er)) << er;
        front_t p{};
        fr_lee_front(&p, CIERTO, mod_lee_sismo);
        // the slab bars' results: per hypothesis three values for each of
        // the 100 slab nodes on each of the n storeys
        EXPECT_EQ(p.campo_long, 3u * 100u * n);
        // walk ELEMENTO.PRV by its index (POS.V3D): each record's kind
        // and force header
        const std::string elem = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/ELEMENTO.PRV"));
        const std::string pos = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/POS.V3D"));
        auto u16 = [](const std::string &t, size_t i) { return (uint16_t)((uint8_t)t[i] | ((uint8_t)t[i + 1] << 8)); };
        auto i32 = [](const std::string &t, size_t i) {
            uint32_t v = 0;
            for (int k = 3; k >= 0; k--) v = (v << 8) | (uint8_t)t[i + (size_t)k];
            return (int32_t)v;
        };
        std::vector<std::pair<int64_t, int64_t>> rangos;
        size_t vigas = 0;
        ASSERT_GE(pos.size(), 6u);
        for (size_t r = 6; r + 12 <= pos.size(); r += 12) {
            size_t q = (size_t)(uint32_t)i32(pos, r + 4);
            ASSERT_LT(q + 2, elem.size());
            const uint16_t nevab = u16(elem, q);
            q += 2 + 4u * nevab;
            const uint16_t nmod = u16(elem, q);
            q += 2 + 4u * nmod;
            const uint16_t tipo = u16(elem, q);
            q += 2;
            if (tipo == 0xFE01) vigas++;
            if (tipo < 0xFE01 || tipo > 0xFE0A) continue;
            const uint16_t puntos = u16(elem, q);
            if (puntos == 0) continue;
            int32_t primero = i32(elem, q + 2);
            if (primero == 0x7FFFFFFF) primero = i32(elem, q + 6 + 8u * puntos);
            rangos.push_back({primero, primero + (int64_t)puntos * fr_num_esfuerzos_tipo(tipo)});
        }
        EXPECT_EQ(vigas, (size_t)n);
        for (const cbn_barra_t &x : g[1].barras) rangos.push_back({x.posEsfuerzos, x.posEsfuerzos + 15 * x.usos});
        std::sort(rangos.begin(), rangos.end());
        for (size_t k = 0; k + 1 < rangos.size(); k++) EXPECT_LE(rangos[k].second, rangos[k + 1].first) << k;
        EXPECT_LE(rangos.back().second, (int64_t)p.NumEsfuerzos);
        fr_libera_front(&p, mod_destruye_sismo);
        mod_libera(m);
    }
}

// A drop panel inside its waffle round an inner column, and a surface load
// of 0.5 t/m2 over the whole 5 x 4 m waffle: 10 t by hand.  The waffle's
// part is its outline less the drop panel (20 - 1 m2), the drop panel's
// its own square (1 m2), so the load is written once: 9.5 + 0.5 t.  The
// inner column is a 'P' contour of the drop panel, not of the waffle.
TEST_F(Cruces, UnaCargaSobreUnReticularConAbacoSeCuentaUnaVez)
{
    grupos({1});
    columna(0, 0, 1), columna(5, 0, 1), columna(5, 4, 1), columna(0, 4, 1);
    const uint16_t centro = columna(2.5, 2, 1);
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    planta_uni_t *pl = grupos_[1] = planta_de_grupo(1);
    obra()->normaHorm = 6;
    panyo_t *w = panyo_cuadrado(PANYO_RETICULAR, 0, 0, 5, 4);
    w->pps[0] = 80, w->pps[1] = 80, w->capaComp = 5, w->alto = 30;
    panyo_t *ab = panyo_cuadrado(PANYO_ABACO, 2, 1.5, 3, 2.5);
    ab->momentos = w;
    ab->alto = 10;
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(cuadrado(0, 0, 5, 4)), NULL, NULL), 0.5, 1), pl->cargass);
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    ASSERT_EQ(ma.losas.size(), 2u);
    for (const lc_losa_prulos_t &l : ma.losas) EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    const double celda = ma.deltaX * ma.deltaY;
    double total = 0;
    std::vector<double> porLosa;
    for (const lc_losa_prulos_t &l : ma.losas) {
        double s = 0;
        for (const lc_cargas_hip_t &h : l.cargas)
            for (const lc_carga_sup_t &q : h.superficiales) {
                EXPECT_DOUBLE_EQ(q.valor, 0.5 * celda);   // read as t a grid cell
                for (const lc_contorno_prulos_t &k : q.contornos) s += q.valor * area(k);
            }
        porLosa.push_back(s);
        total += s;
    }
    EXPECT_NEAR(total, 10.0, 1e-6);
    EXPECT_NEAR(porLosa[0], 9.5, 1e-6);
    EXPECT_NEAR(porLosa[1], 0.5, 1e-6);
    // the inner column: a clockwise 'P' contour of the drop panel
    EXPECT_EQ(ma.losas[0].contornos.size(), 1u);
    ASSERT_EQ(ma.losas[1].contornos.size(), 2u);
    const lc_contorno_prulos_t &k = ma.losas[1].contornos[1];
    EXPECT_LT(area(k), 0);
    for (const lc_punto_prulos_t &q : k) {
        EXPECT_EQ(q.tipoLado, 'P');
        EXPECT_DOUBLE_EQ(q.CoefEmp, 1.0);
    }
    uint32_t nudoCentro = 0;
    for (size_t i = 0; i < m->numeros.size(); i++)
        if (m->numeros[i].clase == MOD_NUDO && m->numeros[i].nivel == 1 && std::fabs(m->numeros[i].x - 2.5) < 1e-9 &&
            std::fabs(m->numeros[i].y - 2) < 1e-9)
            nudoCentro = (uint32_t)i + 1u;
    ASSERT_NE(nudoCentro, 0u);
    size_t alCentro = 0;
    for (const lc_nudo_prulos_t &x : ma.losas[1].nudos) alCentro += (uint32_t)x.nudo == nudoCentro;
    EXPECT_GT(alCentro, 0u);
    for (const lc_nudo_prulos_t &x : ma.losas[0].nudos) EXPECT_NE((uint32_t)x.nudo, nudoCentro);
    (void)centro;
    mod_libera(m);
}

// Beams without a mesh slab beside them: no node of the hand-over, no
// beam cut, every piece in the model.
TEST_F(Cruces, SinLosasDeMallaLasVigasQuedanEnElModelo)
{
    vano(2);
    hipotesis();
    std::string er;
    modelo_t *m = mod_genera(obra(), grupos_.data(), &er);
    ASSERT_NE(m, nullptr) << er;
    EXPECT_TRUE(m->nudosLosa.empty());
    EXPECT_TRUE(m->crucesLosa.empty());
    EXPECT_EQ(m->barras.size(), 2u * 5u);
    for (const mod_barra_t &x : m->barras) EXPECT_EQ(x.enLosa, MOD_BARRA_EN_MODELO);
    EXPECT_EQ(m->nudosBarraLosa, 0u);   // no block of slab bars' results
    mod_libera(m);
}

// The reader's own checks on BARRLOSA.DAT and CAMBNUD.TMP, on files made
// byte by byte.
TEST(LectorCambnud, RechazaLoQueLaGramaticaNoAdmite)
{
    // one bar of group 1: node 4 to slab node -1, part 2, no force point,
    // section 'R', one uniform load
    auto barra = [](int32_t n1, int32_t n2, uint16_t puntos, uint16_t usos, uint16_t tipoCarga) {
        std::string s;
        auto pon = [&s](const void *p, size_t n) { s.append((const char *)p, n); };
        const uint16_t nevab = 9;
        pon(&nevab, 2);
        for (int32_t n : {n1, n2, 2})
            for (int k = 2; k >= 0; k--) {
                const int32_t g = 3 * n - k;
                pon(&g, 4);
            }
        const uint16_t cero = 0, tipo = 0xFE01;
        pon(&cero, 2);
        pon(&tipo, 2);
        pon(&puntos, 2);
        if (puntos > 0) {
            const int32_t pos = 30;
            const uint16_t uno = 1;
            pon(&pos, 4);
            pon(&uno, 2);
            pon(&usos, 2);
        }
        s += 'R';
        s += '\0';
        const double geo[12] = {0, 0, 0, 0.15, 0, 0, 1, 0, 0, 0, 0, 0};
        pon(geo, sizeof geo);
        const double mat[4] = {3e6, 0.2, 1, 1};
        pon(mat, sizeof mat);
        s += 'S';
        const double emp[2] = {1, 1};
        pon(emp, sizeof emp);
        s += 'S';
        const double sec[5] = {0.3, 0.5, 0, 0.15, 0.15};
        pon(sec, sizeof sec);
        const uint16_t una = 1, hip = 0, sin = 0xFFFF;
        pon(&una, 2);
        pon(&hip, 2);
        pon(&tipoCarga, 2);
        const double q[2] = {-0.375, 0.0};
        pon(q, sizeof q);
        pon(&sin, 2);
        pon(&sin, 2);
        return s;
    };
    std::vector<cbn_grupo_t> g;
    const std::string cambnud = "0\r\n1\r\n9 -1\r\n";
    ASSERT_EQ(prueba_lee_cambios_y_barras(cambnud, barra(4, -1, 3, 2, 0x101), {1, 2}, 2, false, &g), "");
    ASSERT_EQ(g[1].barras.size(), 1u);
    EXPECT_EQ(g[1].barras[0].primero, 4);
    EXPECT_EQ(g[1].barras[0].segundo, -1);
    EXPECT_EQ(g[1].barras[0].parte, 2);
    EXPECT_NEAR(g[1].barras[0].longitud(), 0.85, 1e-12);
    const struct {
        const char *que;
        std::string cambnud, barrlosa;
        std::vector<uint16_t> plantas;
    } casos[] = {
        {"both ends of the model", cambnud, barra(4, 5, 0, 0, 0x101), {1, 2}},
        {"uses other than the group's storeys", cambnud, barra(4, -1, 3, 1, 0x101), {1, 2}},
        {"an unknown load", cambnud, barra(4, -1, 0, 0, 0x108), {1, 2}},
        {"a bar no group reads", "0\r\n0\r\n", barra(4, -1, 0, 0, 0x101), {1, 2}},
        {"a new number not below the ones before", "1\r\n9 -1\r\n1\r\n10 -1\r\n", "", {1, 1}},
        {"a short record", cambnud, barra(4, -1, 0, 0, 0x101).substr(0, 60), {1, 2}},
    };
    for (const auto &k : casos) EXPECT_NE(prueba_lee_cambios_y_barras(k.cambnud, k.barrlosa, k.plantas, 2, false, &g), "") << k.que;
}
