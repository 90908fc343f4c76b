// Tests of the cross-section picture of a floor type: which sections are
// drawn and which show a message, how many units each draws and how wide
// the drawing is, the dimension texts of a scaled section, the least joist
// width, the record filled from a dome and from a hollow-core type, and
// the picture drawn on a headless screen inside a dialog's user item.
#include "detforj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "genusfon.h"
#include "alveopla.h"
#include "caseton.h"
#include "ctlcompu.h"
#include "dxcolor.h"
#include "escalas.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"

namespace {

// A recorded drawing and what is read from it.
struct Dibujo {
    std::vector<std::string> llamadas;
    BOOL dibujada = FALSO;

    int cuenta(const char *prefijo) const
    {
        int n = 0;
        for (const std::string &l : llamadas) n += l.rfind(prefijo, 0) == 0;
        return n;
    }
    bool tiene_texto(const std::string &t) const
    {
        for (const std::string &l : llamadas)
            if (l.rfind("texto '" + t + "'", 0) == 0) return true;
        return false;
    }
    // Horizontal lines at height y of length w (one per unit for the top line).
    int lineas_horizontales(double y, double w) const
    {
        int n = 0;
        for (const std::string &l : llamadas) {
            double x1, y1, x2, y2;
            if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && std::fabs(y1 - y) < 1e-6 &&
                std::fabs(y2 - y) < 1e-6 && std::fabs(x2 - x1 - w) < 1e-6)
                n++;
        }
        return n;
    }
};

// The test's drive with the plot fonts the build made (texts are measured
// in them) and the floor program's catalog selected.
class ConFuentes : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaObra::TearDown();
    }
};

class Seccion : public ConFuentes {
protected:
    rect_metros_t metros_{}, anterior_{};
    rect_pixels_t pixels_{};
    double aspecto_ = 0, escala_ = 0;
    void SetUp() override
    {
        ConFuentes::SetUp();
        e0_GetEstado(&metros_, &pixels_, &anterior_, &aspecto_, &escala_);
        // two pixels a centimetre: marks and texts of a few centimetres
        const double dos = 2;
        e0_SetEstado(&metros_, &pixels_, &anterior_, &aspecto_, &dos);
    }
    void TearDown() override
    {
        e0_SetEstado(&metros_, &pixels_, &anterior_, &aspecto_, &escala_);
        ConFuentes::TearDown();
    }
    static datos_detalle_forjado_t seccion(int32_t tipo, double entreeje, double nervio, double canto, double capa)
    {
        datos_detalle_forjado_t d{};
        d.tipo = tipo;
        d.entreeje = entreeje;
        d.ancho_nervio = nervio;
        d.canto = canto;
        d.capa = capa;
        return d;
    }
    static Dibujo dibuja(const datos_detalle_forjado_t &d)
    {
        DispositivoPrueba dev;
        vplan_salida_t *s = dev.abre();
        Dibujo r;
        r.dibujada = dfj_dibuja(s, &d);
        vplan_cierra_salida(s);
        r.llamadas = dev.llamadas;
        return r;
    }
};

TEST_F(Seccion, SeccionesQueSeDibujanYLasQueMuestranUnAviso)
{
    const std::string estrecha = msg_texto(TU_CATALOGO_UNIDIR, 1731);
    const std::string incoherente = msg_texto(TU_CATALOGO_UNIDIR, 1671);
    ASSERT_NE(estrecha, incoherente);
    const struct {
        int32_t tipo;
        double entreeje, nervio, canto, capa;
        int aviso;   // 0 drawn
    } casos[] = {
        {DFJ_UNIDIR, 24.5, 10, 25, 5, 1731},     {DFJ_UNIDIR, 25, 10, 25, 5, 0},
        {DFJ_UNIDIR, 30, 30, 25, 5, 1671},       // spacing equal to the rib
        {DFJ_UNIDIR, 70, 12, 25, 25, 1671},      // nothing below the topping
        {DFJ_ALVEOPLACA, 22.99, 0, 25, 5, 0},    {DFJ_ALVEOPLACA, 22.98, 0, 25, 5, 1731},
        {DFJ_ALVEOPLACA, 120, 0, 20, 20, 1671},  // no piece below the topping
        {DFJ_RETICULAR, 80, 10, 25, 3, 0},
        // values of no size: a message and no units
        {DFJ_UNIDIR, 0, 0, 25, 5, 1671},         {DFJ_RETICULAR, 80, 10, 0, 0, 1671},
        {DFJ_ALVEOPLACA, 0, 0, 25, 5, 1671},     {DFJ_ALVEOPLACA, -120, 0, 25, 5, 1671},
        {DFJ_RETICULAR, NAN, 10, 25, 3, 1671},
    };
    for (const auto &c : casos) {
        const Dibujo r = dibuja(seccion(c.tipo, c.entreeje, c.nervio, c.canto, c.capa));
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.entreeje << " " << c.canto);
        EXPECT_EQ(r.dibujada, c.aviso == 0 ? CIERTO : FALSO);
        EXPECT_EQ(r.tiene_texto(estrecha), c.aviso == 1731);
        EXPECT_EQ(r.tiene_texto(incoherente), c.aviso == 1671);
        if (c.aviso != 0) {
            EXPECT_EQ(r.cuenta("linea"), 0);
            EXPECT_EQ(r.cuenta("poligono"), 0);
        }
    }
}

TEST_F(Seccion, UnidadesYAnchoDelDibujo)
{
    const struct {
        int32_t tipo;
        double entreeje, nervio, canto, capa;
        int unidades;
        double ancho;
    } casos[] = {
        {DFJ_UNIDIR, 125, 12, 25, 5, 3, 140},   {DFJ_UNIDIR, 126, 12, 25, 5, 3, 163.8},
        {DFJ_UNIDIR, 70, 12, 25, 5, 5, 140},    {DFJ_RETICULAR, 80, 10, 25, 3, 3, 130},
        {DFJ_RETICULAR, 40, 10, 25, 3, 7, 130},  // four units' worth drawn as six
        {DFJ_RETICULAR, 120, 10, 25, 3, 3, 156}, {DFJ_ALVEOPLACA, 120, 0, 20, 5, 5, 200},
        {DFJ_ALVEOPLACA, 200, 0, 20, 5, 3, 260},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.entreeje);
        const datos_detalle_forjado_t d = seccion(c.tipo, c.entreeje, c.nervio, c.canto, c.capa);
        const double e = c.tipo == DFJ_ALVEOPLACA ? 1.2 : 1.;
        const Dibujo r = dibuja(d);
        ASSERT_TRUE(r.dibujada);
        EXPECT_EQ(r.lineas_horizontales(c.canto * e, c.entreeje), c.unidades);
        double x0, y0, x1, y1;
        EXPECT_TRUE(dfj_limites(&d, &x0, &y0, &x1, &y1));
        EXPECT_DOUBLE_EQ(x0, 0);
        EXPECT_DOUBLE_EQ(y0, 0);
        EXPECT_NEAR(x1, c.ancho, 1e-9);
        EXPECT_NEAR(y1, c.canto * e, 1e-9);   // the measured top
    }
    // a caption raises the top
    datos_detalle_forjado_t d = seccion(DFJ_UNIDIR, 70, 12, 25, 5);
    d.texto = cad_duplica("Forjado 25+5");
    double y1 = 0;
    dfj_limites(&d, nullptr, nullptr, nullptr, &y1);
    EXPECT_GT(y1, 25 + e0_PixelsAMetros(9));
    cad_libera(d.texto);
}

// Measured before any view has given the screen a scale (the first paint
// of a dialog's picture): every kind gives its box, and nothing is reported.
TEST_F(Seccion, LimitesSinEscala)
{
    const double cero = 0;
    e0_SetEstado(&metros_, &pixels_, &anterior_, &aspecto_, &cero);
    for (auto [tipo, entreeje, nervio, ancho] : {std::tuple{DFJ_UNIDIR, 70., 12., 140.},
                                                 std::tuple{DFJ_RETICULAR, 80., 10., 130.},
                                                 std::tuple{DFJ_ALVEOPLACA, 120., 0., 200.}}) {
        const datos_detalle_forjado_t d = seccion(tipo, entreeje, nervio, 25, 5);
        double x1 = 0;
        std::vector<std::string> r = prueba_informes([&] { EXPECT_TRUE(dfj_limites(&d, nullptr, nullptr, &x1, nullptr)); });
        EXPECT_TRUE(r.empty()) << tipo << ": " << (r.empty() ? "" : r[0]);
        EXPECT_NEAR(x1, ancho, 1e-9) << tipo;
    }
}

TEST_F(Seccion, AlveolosDeLaPlaca)
{
    // five units of a 120-wide piece with five cores each, one core in a 34-wide one
    for (auto [ancho, alveolos] : {std::pair{120., 5}, std::pair{34., 1}, std::pair{40., 2}}) {
        const Dibujo r = dibuja(seccion(DFJ_ALVEOPLACA, ancho, 0, 20, 5));
        const int unidades = r.lineas_horizontales(24, ancho);
        ASSERT_GT(unidades, 0);
        int rellenas = 0;
        for (const std::string &l : r.llamadas) rellenas += l.rfind("elipse", 0) == 0 && l.back() == '1';
        EXPECT_EQ(rellenas, unidades * alveolos) << ancho;
    }
}

TEST_F(Seccion, UnForjadoProfundoSeReduceYSusCotasDicenLoReal)
{
    datos_detalle_forjado_t d = seccion(DFJ_UNIDIR, 70, 12, 60, 5);
    const Dibujo r = dibuja(d);
    ASSERT_TRUE(r.dibujada);
    // drawn 50 deep, units 70 * 50 / 60 wide
    EXPECT_GT(r.lineas_horizontales(50, 70. * 50. / 60.), 0);
    EXPECT_TRUE(r.tiene_texto("60"));   // the total depth
    EXPECT_TRUE(r.tiene_texto("55"));   // below the topping
    EXPECT_TRUE(r.tiene_texto("70"));   // the spacing
    EXPECT_TRUE(r.tiene_texto("12"));   // the rib
}

// Each kind dimensions its depth, the depth below the topping and the
// spacing (or the piece's width) of its middle unit, once each.
TEST_F(Seccion, CotasDeCadaClase)
{
    const struct {
        int32_t tipo;
        double entreeje, nervio, canto, capa;
        std::vector<std::string> textos;
    } casos[] = {
        {DFJ_UNIDIR, 70, 12, 30, 5, {"30", "25", "70", "12"}},
        {DFJ_RETICULAR, 80, 10, 35, 5, {"35", "30", "80", "10"}},
        {DFJ_ALVEOPLACA, 120, 0, 25, 5, {"25", "20", "120"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        const Dibujo r = dibuja(seccion(c.tipo, c.entreeje, c.nervio, c.canto, c.capa));
        ASSERT_TRUE(r.dibujada);
        int n = 0;
        for (const std::string &t : c.textos) {
            EXPECT_TRUE(r.tiene_texto(t)) << t;
            for (const std::string &l : r.llamadas) n += l.rfind("texto '" + t + "'", 0) == 0;
        }
        EXPECT_EQ(n, (int)c.textos.size());   // the middle unit alone carries its dimensions
    }
}

TEST_F(Seccion, LaViguetaTieneAlMenosTresDeAncho)
{
    // a rib of 12 with a joist 11 narrower: the joist is drawn 3 wide, its
    // foot 1.5 beyond the block's face at a quarter of the depth
    datos_detalle_forjado_t d = seccion(DFJ_UNIDIR, 70, 12, 25, 5);
    d.reduccion_vigueta = 11;
    const Dibujo r = dibuja(d);
    ASSERT_TRUE(r.dibujada);
    EXPECT_GT(r.lineas_horizontales(20. / 4., -1.5), 0);
    d.reduccion_vigueta = 4;   // 8 wide
    EXPECT_GT(dibuja(d).lineas_horizontales(20. / 4., -4.), 0);
}

TEST_F(Seccion, EntreejesDistintosEnXeY)
{
    datos_detalle_forjado_t d = seccion(DFJ_RETICULAR, 80, 10, 30, 5);
    d.recuperable = 1;
    EXPECT_FALSE(dibuja(d).tiene_texto("80 / 70"));
    d.entreeje_y = 70;
    d.ancho_nervio_y = 12;
    const Dibujo r = dibuja(d);
    EXPECT_TRUE(r.tiene_texto("80 / 70"));
    EXPECT_TRUE(r.tiene_texto("10 / 12"));
    EXPECT_GT(r.cuenta("arco"), 0);   // the rounded corners of a removable dome
}

TEST_F(Seccion, DatosDeUnCasetonYDeUnaAlveoplaca)
{
    caseton_t *c = cas_crea();
    cas_asigna_descripcion("Recuperable 80x80", c);
    cas_asigna_tipo('R', c);
    cas_asigna_igual_xy(1, c);
    cas_asigna_canto(0.30, c);
    cas_asigna_capa_compresion(0.05, c);
    cas_asigna_entreeje(0.80, 'X', c);
    cas_asigna_ancho_nervio(0.12, 'X', c);
    cas_asigna_num_piezas(4, c);
    datos_detalle_forjado_t d{};
    d.tipo = DFJ_RETICULAR;
    dfj_de_caseton(&d, c);
    EXPECT_DOUBLE_EQ(d.canto, 30);
    EXPECT_DOUBLE_EQ(d.capa, 5);
    EXPECT_DOUBLE_EQ(d.entreeje, 80);
    EXPECT_DOUBLE_EQ(d.ancho_nervio, 12);
    EXPECT_EQ(d.entreeje_y, 0);   // same in both directions
    EXPECT_EQ(d.ancho_nervio_y, 0);
    EXPECT_EQ(d.recuperable, 1);
    EXPECT_EQ(d.num_piezas, 4);
    EXPECT_STREQ(d.texto, "Recuperable 80x80");
    // a lost block, other values in y
    cas_asigna_tipo('P', c);
    cas_asigna_igual_xy(0, c);
    cas_asigna_entreeje(0.70, 'Y', c);
    cas_asigna_ancho_nervio(0.12, 'Y', c);
    dfj_de_caseton(&d, c);
    EXPECT_EQ(d.recuperable, 0);
    EXPECT_DOUBLE_EQ(d.entreeje_y, 70);
    EXPECT_EQ(d.ancho_nervio_y, 0);
    cas_libera(c);

    alveoplaca_t a{};
    alveopla_inicializa(&a);
    cad_libera(a.nombre);
    a.nombre = cad_duplica("P25");
    a.canto_total_cm = 25;
    a.espesor_capa_compresion_cm = 5;
    a.anchos_placa_mm = 1195;
    d.tipo = DFJ_ALVEOPLACA;
    dfj_de_alveoplaca(&d, &a);
    EXPECT_DOUBLE_EQ(d.entreeje, 119.5);
    EXPECT_DOUBLE_EQ(d.canto, 25);
    EXPECT_DOUBLE_EQ(d.capa, 5);
    EXPECT_STREQ(d.texto, "P25");
    dfj_vacia(&d);
    EXPECT_EQ(d.texto, nullptr);
    EXPECT_EQ(d.tipo, DFJ_ALVEOPLACA);
    EXPECT_EQ(d.entreeje, 0);
    alveopla_libera_datos(&a);
}

// The picture in a user item of a dialog on a headless screen.
class SeccionEnPantalla : public ConFuentes {
protected:
    pantalla_planta_t pantalla_;
    qdlog d_ = nullptr;
    qitem it_ = nullptr;
    void SetUp() override
    {
        ConFuentes::SetUp();
        pantalla_planta_abre(&pantalla_);
        d_ = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
        const rect16_t r = {100, 100, 400, 300};
        it_ = dlg_NuevoItemSinVentana(d_, nullptr, 45, r.left, r.top, r.right, r.bottom, 1, "", 7, _UserItem,
                                      nullptr, nullptr);
        it_->ritem = r;
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d_);   // frees the record with the item
        pantalla_planta_cierra(&pantalla_);
        ConFuentes::TearDown();
    }
    // The pixel of a section point, at the scale the item drew with.
    plat_color_t pixel(double x, double y)
    {
        const ctl_escala_t *e = ctl_EscalaUserItem(it_);
        rect_metros_t m, a;
        rect_pixels_t p;
        double asp, esc;
        e0_GetEstado(&m, &p, &a, &asp, &esc);
        e0_VentanaPixels(it_->ritem.left, it_->ritem.bottom, it_->ritem.right, it_->ritem.top, 0);
        e0_VentanaMetros(e->xmin, e->ymin, e->xmax, e->ymax, 1);
        e0_PuntoAPixels(&x, &y);
        e0_SetEstado(&m, &p, &a, &asp, &esc);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), (int)std::lround(x), d_YSIZE() - 1 - (int)std::lround(y));
    }
};

TEST_F(SeccionEnPantalla, LaSeccionSeVeEnElElemento)
{
    datos_detalle_forjado_t *d = dfj_crea_detalle(d_, it_, DFJ_UNIDIR);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dfj_detalle(it_), d);
    d->entreeje = 70;
    d->ancho_nervio = 12;
    d->canto = 25;
    d->capa = 5;
    d->texto = cad_duplica("Forjado 25+5");
    pantalla_planta_blanco();
    ctl_DibujaUserItemEscala(d_, it_);
    const plat_color_t hormigon = pixel(70, 22.5);   // the topping of the middle unit
    const plat_color_t hueco = pixel(70, 10);         // its middle void
    const plat_color_t fondo = pixel(-5, 10);         // the strip beyond the drawing
    EXPECT_NE(hormigon, 0xFFFFFFu);
    EXPECT_NE(hueco, hormigon);
    EXPECT_NE(fondo, hormigon);
    EXPECT_NE(fondo, 0xFFFFFFu);   // the item is cleared before drawing
    EXPECT_EQ(pixel(30, 22.5), hormigon);   // the topping runs across the units

    // the same item with a section too narrow: no concrete left
    d->entreeje = 20;
    pantalla_planta_blanco();
    ctl_DibujaUserItemEscala(d_, it_);
    int concreto = 0;
    for (int y = it_->ritem.top; y < it_->ritem.bottom; y += 2)
        for (int x = it_->ritem.left; x < it_->ritem.right; x += 2)
            concreto += plat_dc_lee_pixel(bucle_GetHDC(), x, y) == hormigon;
    EXPECT_EQ(concreto, 0);
}

TEST_F(SeccionEnPantalla, UnaClaseDesconocidaEsUnErrorInterno)
{
    EXPECT_EQ(dfj_detalle(it_), nullptr);
    std::vector<std::string> r = prueba_informes([&] { EXPECT_EQ(dfj_crea_detalle(d_, it_, 3), nullptr); });
    EXPECT_FALSE(r.empty());
    EXPECT_EQ(dfj_detalle(it_), nullptr);
}

}   // namespace
