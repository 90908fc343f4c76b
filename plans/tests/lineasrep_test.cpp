// Tests of the setting-out lines and dimension options: a group's copy of
// the job's lines (sorted, the first of two at one place kept, a group
// without lines, a group past the job), the nearest used line, the extents
// of a group's lines, the rounding step of every unit against half of it
// as the chains' tolerance, the options' sizes and layers, the releases;
// point dimensions to the nearest used line (leader or short chain, the
// side from a column's fixed-point kind), read back from the plot file.
#include "lineasrep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "descapa.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "vplan.h"
#include "plumytam.h"
#include "prueba_informes.h"
#include "replant.h"
#include "tplopc.h"
#include "velkcapa.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class LineasReplanteo : public PruebaCatalogo {
protected:
    LineasReplanteo() : PruebaCatalogo(2400) {}   // the layer tables' texts
    void TearDown() override
    {
        for (auto &l : h_) mem_free(l.enGrupo);
        for (auto &l : v_) mem_free(l.enGrupo);
        PruebaCatalogo::TearDown();
    }
    // A job line of groups 0..2 in the groups of 'grupos' ("1" = in).
    void linea(std::vector<lineaReplanteo_t> &d, double pos, const char *nombre, const char *grupos)
    {
        lineaReplanteo_t l = {};
        l.posicion = pos;
        l.nombre = (char *)nombre;
        l.enGrupo = static_cast<int16_t *>(mem_calloc(3, sizeof(int16_t)));
        for (int g = 0; g < 3; g++) l.enGrupo[g] = grupos[g] == '1';
        d.push_back(l);
    }
    lineasReplanteo_t obra()
    {
        lineasReplanteo_t o = {};
        o.numHorizontales = (uint32_t)h_.size();
        o.horizontales = h_.empty() ? NULL : h_.data();
        o.numVerticales = (uint32_t)v_.size();
        o.verticales = v_.empty() ? NULL : v_.data();
        return o;
    }
    int cajas() const { return plat_caja_num_mostradas(); }

    std::vector<lineaReplanteo_t> h_, v_;
};

TEST_F(LineasReplanteo, CopiaDeUnGrupo)
{
    linea(h_, 5.0, "C", "011");
    linea(h_, 0.0, "A", "010");
    linea(h_, 5.0, "C2", "010");   // the same place as C: dropped
    linea(h_, 2.5, "B", "110");
    linea(h_, 1.0, "X", "001");    // another group's
    linea(v_, -3.0, "1", "100");
    const lineasReplanteo_t o = obra();
    lineasReplanteo_t *g = replant_lineas_grupo(&o, 1, 2);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->numHorizontales, 3u);
    const char *nombres[3] = {"A", "B", "C"};
    const double pos[3] = {0.0, 2.5, 5.0};
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(g->horizontales[i].nombre, nombres[i]);
        EXPECT_EQ(g->horizontales[i].posicion, pos[i]);
        EXPECT_EQ(g->horizontales[i].enGrupo, nullptr);
        EXPECT_EQ(g->horizontales[i].usada, 0);
    }
    EXPECT_EQ(g->numVerticales, 0u);   // a direction without lines of the group
    EXPECT_EQ(g->verticales, nullptr);
    replant_libera_lineas_replanteo(g);

    lineasReplanteo_t vacia = {};
    g = replant_lineas_grupo(&vacia, 0, 2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->numHorizontales + g->numVerticales, 0u);
    EXPECT_EQ(g->horizontales, nullptr);
    replant_libera_lineas_replanteo(g);

    // a group past the job's: no copy, said, nothing read past the flags
    EXPECT_EQ(replant_lineas_grupo(&o, 3, 2), nullptr);
    EXPECT_EQ(cajas(), 1);
}

TEST_F(LineasReplanteo, LineaMasCercanaYLimites)
{
    linea(v_, 0.0, "1", "111");
    linea(v_, 2.5, "2", "111");
    linea(v_, 5.0, "3", "111");
    linea(h_, 10.0, "A", "111");
    linea(h_, 1.0, "B", "111");
    const lineasReplanteo_t o = obra();
    lineasReplanteo_t *g = replant_lineas_grupo(&o, 0, 2);
    ASSERT_NE(g, nullptr);
    double d = -1.;
    EXPECT_EQ(replant_linea_mas_cercana(1.0, g->numVerticales, g->verticales, &d), -1);   // none used yet
    EXPECT_EQ(d, -1.);
    g->verticales[0].usada = g->verticales[2].usada = 1;   // line 2 not drawn
    const std::vector<std::tuple<double, int32_t, double>> casos = {
        {2.4, 0, 2.4},    // the unused line through 2.5 does not count
        {2.5, 0, 2.5},    // equal distance: the first
        {2.6, 2, 2.4},
        {7.0, 2, 2.0},    // beyond the last
        {-1.0, 0, 1.0}};
    for (const auto &[v, i, dist] : casos) {
        SCOPED_TRACE(v);
        EXPECT_EQ(replant_linea_mas_cercana(v, g->numVerticales, g->verticales, &d), i);
        EXPECT_NEAR(d, dist, 1e-12);
    }
    double xmin = 0.01, xmax = 0.02, ymin = 0.03, ymax = 0.04;
    EXPECT_TRUE(replant_limites_lineas(g, &xmin, &xmax, &ymin, &ymax, 50));
    EXPECT_DOUBLE_EQ(xmin, 0.0);
    EXPECT_DOUBLE_EQ(xmax, 0.1);   // 5 m at 1:50, the unused line as well
    EXPECT_DOUBLE_EQ(ymin, 0.02);
    EXPECT_DOUBLE_EQ(ymax, 0.2);
    replant_libera_lineas_replanteo(g);
    lineasReplanteo_t vacia = {};
    EXPECT_FALSE(replant_limites_lineas(&vacia, &xmin, &xmax, &ymin, &ymax, 50));
    EXPECT_DOUBLE_EQ(xmax, 0.1);
}

// The step of the last digit of every unit, and the chains' tolerance half of it.
TEST_F(LineasReplanteo, ResolucionDeCadaUnidad)
{
    const std::vector<std::tuple<int32_t, int32_t, double>> casos = {
        {0, 1, 0.1}, {0, 2, 0.01}, {0, 3, 0.001}, {1, 1, 0.001}, {1, 0, 0.01}, {2, 0, 0.001}};
    for (const auto &[u, dec, res] : casos) {
        SCOPED_TRACE(u * 10 + dec);
        opcCota_t o = {};
        o.unidadCota = u;
        o.decimalesCota = dec;
        EXPECT_DOUBLE_EQ(replant_resolucion_cota(&o), res);
        EXPECT_DOUBLE_EQ(replant_tolerancia((int16_t)u, (int16_t)dec), res / 2);
    }
}

// Without plan options whole centimetres at 0.003; with a setting-out plan's
// its units, decimals and the height of its scale and size; the fixed
// sizes times f; unit and decimals outside the table held to it (said).
TEST_F(LineasReplanteo, OpcionesDeCota)
{
    capas_t capas = {};
    capa_capas_por_defecto(4, &capas);
    opcCota_t o;
    replant_opciones_cota(&o, &capas, NULL, NULL, 2.0);
    EXPECT_EQ(o.unidadCota, 1);
    EXPECT_EQ(o.decimalesCota, 0);
    EXPECT_DOUBLE_EQ(o.altoTexto, 0.006);
    EXPECT_DOUBLE_EQ(o.anchoTexto, 0.0048);
    EXPECT_DOUBLE_EQ(o.altoTextoLinea, 0.006);
    EXPECT_DOUBLE_EQ(o.anchoTextoPunto, 0.0048);
    EXPECT_DOUBLE_EQ(o.altoNombre, 0.008);
    EXPECT_DOUBLE_EQ(o.anchoNombre, 0.0064);
    EXPECT_DOUBLE_EQ(o.largoReferencia, 0.014);
    EXPECT_DOUBLE_EQ(o.distanciaCota, 0.012);
    EXPECT_DOUBLE_EQ(o.largoGuia, 0.01);
    EXPECT_DOUBLE_EQ(o.anchoFlecha, 0.0008);
    EXPECT_DOUBLE_EQ(o.sepCotaSegmento, 0.0025);
    EXPECT_DOUBLE_EQ(o.p2Segmento, 0.0006);
    EXPECT_DOUBLE_EQ(o.radioPilar, 0.001);
    EXPECT_STREQ(o.capaEjes.nombre, "msg491");   // the layer names of components 490, 492, 1308, 1058
    EXPECT_EQ(o.capaEjes.tipoLinea, 5);
    EXPECT_EQ(o.capaEjes.color, 3);
    EXPECT_STREQ(o.capaCotas.nombre, "msg493");
    EXPECT_STREQ(o.capaTextos.nombre, "msg1309");
    EXPECT_STREQ(o.capaNombres.nombre, "msg1059");
    EXPECT_EQ(o.capaCotas.tipoLinea, 0);
    replant_libera_opciones_cota(&o);

    replanteo_t r = {};
    r.divEscala = 100;
    r.tamanyo = 3;
    r.unidades = 0;
    r.decimales = 2;
    double alto = 0.;
    plumytam_altura_texto(100, 3, &alto);
    replant_opciones_cota(&o, NULL, &r, NULL, 1.0);
    EXPECT_EQ(o.unidadCota, 0);
    EXPECT_EQ(o.decimalesCota, 2);
    EXPECT_DOUBLE_EQ(o.altoTexto, alto);
    EXPECT_DOUBLE_EQ(o.anchoTexto, 0.8 * alto);
    EXPECT_STREQ(o.capaEjes.nombre, "0");   // without a table
    EXPECT_EQ(cajas(), 0);
    replant_libera_opciones_cota(&o);

    pl_cargas_cim_t c = {};
    c.divEscala = 50;
    c.unidades = 1;
    c.decimales = 3;   // centimetres show 0 or 1 decimals
    replant_opciones_cota(&o, NULL, NULL, &c, 1.0);
    EXPECT_EQ(o.unidadCota, 1);
    EXPECT_EQ(o.decimalesCota, 1);
    EXPECT_DOUBLE_EQ(replant_resolucion_cota(&o), 0.001);
    EXPECT_EQ(cajas(), 1);
    replant_libera_opciones_cota(&o);
    capa_libera_capas(&capas);
}

TEST_F(LineasReplanteo, Liberaciones)
{
    listaContornos_t l = {};
    l.numContornos = 2;
    l.contorno = static_cast<poligonoReplanteo_t *>(mem_calloc(2, sizeof(poligonoReplanteo_t)));
    l.contorno[0].numVertices = 3;
    l.contorno[0].vertice = static_cast<verticeReplanteo_t *>(mem_calloc(3, sizeof(verticeReplanteo_t)));
    replant_libera_lista_contornos(&l);   // the second polygon empty
    EXPECT_EQ(l.numContornos, 0);
    EXPECT_EQ(l.contorno, nullptr);
    listaVigas_t v = {};
    v.numVigas = 1;
    v.viga = static_cast<vigaReplanteo_t *>(mem_calloc(1, sizeof(vigaReplanteo_t)));
    replant_libera_lista_vigas(&v);
    EXPECT_EQ(v.numVigas, 0);
    EXPECT_EQ(v.viga, nullptr);
    EXPECT_EQ(cajas(), 0);
}

// The fixed point's direction of every kind, unturned and turned a quarter
// turn: (d, e) of the kind's table, and (-e, d) turned.
TEST_F(LineasReplanteo, DireccionDelPuntoFijo)
{
    const int d[9][2] = {{0, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int tipo = 1; tipo <= 9; tipo++) {
        SCOPED_TRACE(tipo);
        double ox = 0, oy = 0;
        replant_direccion_punto_fijo(2.0, 3.0, tipo, 0.0, &ox, &oy);
        EXPECT_DOUBLE_EQ(ox, 2.0 + d[tipo - 1][0]);
        EXPECT_DOUBLE_EQ(oy, 3.0 + d[tipo - 1][1]);
        replant_direccion_punto_fijo(2.0, 3.0, tipo, M_PI / 2, &ox, &oy);
        EXPECT_NEAR(ox, 2.0 - d[tipo - 1][1], 1e-12);
        EXPECT_NEAR(oy, 3.0 + d[tipo - 1][0], 1e-12);
    }
    prueba_omite(2);
    double ox = 0, oy = 0;
    replant_direccion_punto_fijo(2.0, 3.0, 10, 1.0, &ox, &oy);   // unknown: the point itself (internal error)
    EXPECT_DOUBLE_EQ(ox, 2.0);
    EXPECT_DOUBLE_EQ(oy, 3.0);
    EXPECT_EQ(cajas(), 1);
}

// A column's fixed point marked at 1:50 with the options' radius.
TEST_F(LineasReplanteo, MarcaDelPunto)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    opcCota_t o;
    replant_opciones_cota(&o, NULL, NULL, NULL, 1.0);
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/MARCA.FPL");
    replant_marca_punto(s, 5.0, 2.5, &o, 50);
    vplan_cierra_salida(s);
    replant_libera_opciones_cota(&o);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/MARCA.FPL");
    ASSERT_EQ(f.circulos.size(), 1u);
    EXPECT_NEAR(f.circulos[0][0], 0.1, 1e-4);
    EXPECT_NEAR(f.circulos[0][1], 0.05, 1e-4);
    EXPECT_NEAR(f.circulos[0][2], 0.0005, 1e-4);
}

// Two dimension lines of a list drawn with the options: lengths in whole
// centimetres, the first split at a vertical setting-out line; texts on the
// dimension texts' layer (component 1308), marks and lines on the
// dimensions' (492) of the setting-out plans' table.
TEST_F(LineasReplanteo, LineasDeCotaConSusCapas)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    escribe_fuentes_simples(unidad);
    capa_registra_servicios();   // the descriptors define their layers on the channel
    capas_t capas = {};
    capa_capas_por_defecto(4, &capas);
    opcCota_t o;
    replant_opciones_cota(&o, &capas, NULL, NULL, 1.0);
    verticeReplanteo_t a[2] = {}, b[2] = {};
    a[1].x = 6.0;
    b[0].y = 1.0;
    b[1].y = 3.5;
    poligonoReplanteo_t p[2] = {{2, a, 0}, {2, b, 0}};
    listaContornos_t lista = {2, p};
    Plg2D *v = Plg2D_Crea();
    Plg2D_AnyadePunto(v, 2.5, 9.0);
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/LINEAS.FPL");
    replant_acota_lineas(s, &lista, NULL, v, &o, 50);
    vplan_cierra_salida(s);
    Plg2D_Libera(v);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/LINEAS.FPL");
    ASSERT_TRUE(f.completo);
    std::vector<std::string> textos;
    int capaTextos = -1, capaCotas = -1;
    for (const auto &[n, nombre] : f.capas) {
        if (nombre == o.capaTextos.nombre) capaTextos = n;
        if (nombre == o.capaCotas.nombre) capaCotas = n;
    }
    for (const auto &t : f.textos) {
        textos.push_back(t.texto);
        EXPECT_EQ(t.capa, capaTextos) << t.texto;
    }
    std::sort(textos.begin(), textos.end());
    EXPECT_EQ(textos, (std::vector<std::string>{"250", "250", "350"}));
    EXPECT_EQ(f.lineas_de(capaCotas), 3);
    EXPECT_EQ(f.circulos_de(capaCotas), 5);   // 3 marks on the split line, 2 on the other
    replant_libera_opciones_cota(&o);
    capa_libera_capas(&capas);
}

}   // namespace

namespace {

// Point dimensions on a group of used lines (verticals at 0 and 10, an unused
// one at 5; horizontals at 0 and 8), at 1:50, with the point sizes set by hand
// (mm on the sheet): reference line 4, dimension 6 from the point, leader 10,
// arrow 2 long and 0.5 wide each side, text 2 high 1 off the line, marks 0.3.
class CotasDePunto : public LineasReplanteo {
protected:
    void SetUp() override
    {
        LineasReplanteo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        escribe_fuentes_simples(unidad);
        capa_registra_servicios();
        capa_capas_por_defecto(4, &capas_);
        replant_opciones_cota(&o_, &capas_, NULL, NULL, 1.0);
        o_.largoReferencia = 0.004;
        o_.distanciaCota = 0.006;
        o_.largoGuia = 0.010;
        o_.largoFlecha = 0.002;
        o_.anchoFlecha = 0.0005;
        o_.sepTextoGuia = 0.001;
        o_.altoTextoPunto = 0.002;
        o_.anchoTextoPunto = 0.0016;
        o_.radioPunto = 0.0003;
        o_.unidadCota = 1;
        o_.decimalesCota = 0;
        v_ = {{0.0, (char *)"1", NULL, 1}, {5.0, (char *)"2", NULL, 0}, {10.0, (char *)"3", NULL, 1}};
        h_ = {{0.0, (char *)"A", NULL, 1}, {8.0, (char *)"B", NULL, 1}};
        grupo_ = {(uint32_t)h_.size(), (uint32_t)v_.size(), h_.data(), v_.data()};
    }
    void TearDown() override
    {
        replant_libera_opciones_cota(&o_);
        capa_libera_capas(&capas_);
        h_.clear();
        v_.clear();
        LineasReplanteo::TearDown();
    }
    prueba_fpl_t dibuja(const std::function<void(vplan_salida_t *)> &f)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/PUNTO.FPL");
        f(s);
        vplan_cierra_salida(s);
        prueba_fpl_t r = prueba_lee_fpl("/usr/VELK/PLANOS/PUNTO.FPL");
        EXPECT_TRUE(r.completo);
        return r;
    }
    // Whether the file holds the line (either way round) within 1e-6.
    static bool hay_linea(const prueba_fpl_t &f, double x1, double y1, double x2, double y2)
    {
        for (const auto &l : f.lineas) {
            const auto cerca = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
            if ((cerca(l[0], x1) && cerca(l[1], y1) && cerca(l[2], x2) && cerca(l[3], y2)) ||
                (cerca(l[0], x2) && cerca(l[1], y2) && cerca(l[2], x1) && cerca(l[3], y1)))
                return true;
        }
        return false;
    }
    int capa(const char *nombre) const
    {
        for (const auto &[n, c] : ultimo_.capas)
            if (c == nombre) return n;
        return -1;
    }

    capas_t capas_ = {};
    opcCota_t o_;
    lineasReplanteo_t grupo_ = {};
    prueba_fpl_t ultimo_;
};

// (2.4, 3.0) along x to the line at 0, above the point (oy below it): 48 mm
// on the sheet, longer than 1.1 leaders, so a leader.  Point Q = (48, 60 + 6)
// mm; the leader from 38 to 48 at y 66; the arrowhead's corners at x 46,
// y 65.5 and 66.5; the text read left to right, centred 6 mm from Q (the
// arrow's 2 and half of the 8 mm left), 1 mm above: (42, 67).  The reference
// line from (48, 60) up to 64.  In each unit and decimals its text, the
// distance rounded to the last digit shown and written without trailing
// zeros as every dimension text of the plans.
TEST_F(CotasDePunto, GuiaConFlechaHastaLaLineaMasCercana)
{
    for (const auto &[unidadCota, decimales, texto] :
         std::vector<std::tuple<int, int, std::string>>{{0, 2, "2.4"}, {0, 0, "2"}, {1, 0, "240"}, {2, 0, "2400"}}) {
        SCOPED_TRACE(texto);
        o_.unidadCota = unidadCota;
        o_.decimalesCota = decimales;
        const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) { replant_cota_x(s, 2.4, 3.0, 2.0, 50, &grupo_, &o_); });
        EXPECT_TRUE(hay_linea(f, 0.048, 0.060, 0.048, 0.064));
        EXPECT_TRUE(hay_linea(f, 0.038, 0.066, 0.048, 0.066));
        EXPECT_TRUE(hay_linea(f, 0.048, 0.066, 0.046, 0.0655));
        EXPECT_TRUE(hay_linea(f, 0.046, 0.0655, 0.046, 0.0665));
        EXPECT_TRUE(hay_linea(f, 0.046, 0.0665, 0.048, 0.066));
        EXPECT_EQ(f.lineas.size(), 5u);
        ASSERT_EQ(f.textos.size(), 1u);
        EXPECT_EQ(f.textos[0].texto, texto);
        EXPECT_NEAR(f.textos[0].x, 0.042, 1e-6);
        EXPECT_NEAR(f.textos[0].y, 0.067, 1e-6);
        EXPECT_NEAR(f.textos[0].coseno, 1.0, 1e-9);
        EXPECT_NEAR(f.textos[0].seno, 0.0, 1e-9);
        EXPECT_TRUE(f.circulos.empty());
    }
}

// (9.6, 7.7) along y to the line at 8, right of the point (ox left of it):
// 0.3 m is 6 mm on the sheet, within 1.1 leaders, so a short chain "30" at
// x = 9.6 + 6 mm x 50 = 9.9 from y 7.7 to 8.0: marks of 0.3 mm at (198, 154)
// and (198, 160) mm on the dimensions' layer, its text on the texts' layer;
// the reference line from (192, 154) right to 196.
TEST_F(CotasDePunto, CadenaCortaConSusCapas)
{
    ultimo_ = dibuja([&](vplan_salida_t *s) { replant_cota_y(s, 9.6, 7.7, 9.0, 50, &grupo_, &o_); });
    const prueba_fpl_t &f = ultimo_;
    EXPECT_TRUE(hay_linea(f, 0.192, 0.154, 0.196, 0.154));
    ASSERT_EQ(f.circulos.size(), 2u);
    const int cotas = capa(o_.capaCotas.nombre), textos = capa(o_.capaTextos.nombre);
    for (const auto &c : f.circulos) {
        EXPECT_NEAR(c[0], 0.198, 1e-6);
        EXPECT_TRUE(std::fabs(c[1] - 0.154) < 1e-6 || std::fabs(c[1] - 0.160) < 1e-6) << c[1];
        EXPECT_NEAR(c[2], 0.0003, 1e-9);
        EXPECT_EQ((int)c[3], cotas);
    }
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].texto, "30");
    EXPECT_EQ(f.textos[0].capa, textos);
}

// No dimension for a point on its nearest line (4 mm off, within 0.99 of the
// centimetre) nor in a direction without a used line; both directions of a
// point otherwise.
TEST_F(CotasDePunto, SobreLaLineaOSinLineasNoSeAcota)
{
    EXPECT_TRUE(dibuja([&](vplan_salida_t *s) { replant_cota_x(s, 10.004, 3.0, 2.0, 50, &grupo_, &o_); }).lineas.empty());
    for (auto &l : v_) l.usada = 0;
    const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) { replant_cotas_punto(s, 2.4, 3.0, 2.0, 2.0, 50, &grupo_, &o_); });
    // only along y: to the line at 0, 3 m = 60 mm, a leader; its reference
    // line from (48, 60) right (ox left of the point) to 52
    EXPECT_TRUE(hay_linea(f, 0.048, 0.060, 0.052, 0.060));
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].texto, "300");
    EXPECT_EQ(f.lineas.size(), 5u);
}

// The side of each direction's dimension from a column's fixed-point kind
// (angle 0): the reference line along x goes up when the column's body lies
// below the point, along y right when it lies to its left; else down / left.
TEST_F(CotasDePunto, LadoDeLaCotaPorTipoDePuntoFijo)
{
    const std::vector<std::tuple<int, int, int>> casos = {
        {1, -1, -1}, {2, -1, -1}, {3, -1, +1}, {4, +1, -1}, {5, +1, +1},
        {6, -1, -1}, {7, -1, +1}, {8, +1, -1}, {9, -1, -1}};
    for (const auto &[tipo, arriba, derecha] : casos) {
        SCOPED_TRACE(tipo);
        double ox = 0, oy = 0;
        replant_direccion_punto_fijo(2.4, 3.0, tipo, 0.0, &ox, &oy);
        const prueba_fpl_t f = dibuja([&](vplan_salida_t *s) { replant_cotas_punto(s, 2.4, 3.0, ox, oy, 50, &grupo_, &o_); });
        EXPECT_TRUE(hay_linea(f, 0.048, 0.060, 0.048, 0.060 + arriba * 0.004));
        EXPECT_TRUE(hay_linea(f, 0.048, 0.060, 0.048 + derecha * 0.004, 0.060));
        EXPECT_EQ(f.textos.size(), 2u);
    }
}

}   // namespace
