// Tests of the beam label sketches: a label through the recording device
// (scale of the sketch, section, bars with their printed lengths, stirrup
// zones, dimension lines, end names), a span longer than the label, the
// units switch, a label too narrow for its content, the heading names cut
// within their fields and the frame-data slot.
#include "dibetivi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "datmater.h"
#include "dibelpla.h"
#include "obra.h"
#include "obranom.h"
#include "prueba_dispositivo.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "servplan.h"
#include "velkspy.h"

namespace {

class EtiquetasVigas : public PruebaPlanta {
protected:
    DispositivoPrueba d_;
    vplan_salida_t *s_ = nullptr;
    array_t *elementos_ = nullptr;
    detv_ajustes_t ajustes_;
    etv_t e_ = {};

    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        prueba_instala_fuentes(unidad.actual());
        sp_registra_servicios(nullptr);
        s_ = d_.abre(SALIDA_HDC);
        elementos_ = dibelpla_crea_elementos(s_, PLANO_ETIQ_VIGAS, nullptr, 50);
        detv_ajustes_defecto(&ajustes_);
        // 30 x 60 between two 30 cm columns, 5 m
        snprintf(e_.nombreOrigen, sizeof e_.nombreOrigen, "P1");
        snprintf(e_.nombreExtremo, sizeof e_.nombreExtremo, "P12");
        e_.ancho = 30, e_.canto = 60, e_.longitud = 500;
        e_.tipoApoyo[0] = e_.tipoApoyo[1] = 6;
        e_.anchoApoyo[0] = e_.anchoApoyo[1] = 30;
        e_.negativosIzq[0] = etv_barras_t{2, 1, 123};
        e_.anclajeNegativosIzq[0] = 20;
        e_.inferiores[0] = etv_barras_t{3, 1, 500};
        e_.estribos[0] = etv_estribos_t{{1, 1, 0, 0}, 0, 10, 100};
    }
    void TearDown() override
    {
        detv_registra_relleno(nullptr, nullptr);
        arr_DestruirPunteros(elementos_, mem_free);
        vplan_cierra_salida(s_);
        PruebaPlanta::TearDown();
    }
    void dibuja() { detv_dibuja_etiqueta(s_, &e_, &ajustes_, elementos_, "", 50); }
    std::vector<std::string> textos() const
    {
        std::vector<std::string> r;
        for (const std::string &l : d_.llamadas)
            if (l.rfind("texto '", 0) == 0) r.push_back(l.substr(7, l.find('\'', 7) - 7));
        return r;
    }
    bool hay_texto(const std::string &t) const
    {
        for (const std::string &x : textos())
            if (x == t) return true;
        return false;
    }
    std::vector<std::vector<double>> lineas() const
    {
        std::vector<std::vector<double>> r;
        for (const std::string &l : d_.llamadas) {
            if (l.rfind("linea ", 0) != 0) continue;
            std::istringstream is(l.substr(6));
            std::vector<double> v(4);
            is >> v[0] >> v[1] >> v[2] >> v[3];
            r.push_back(v);
        }
        return r;
    }
    // A vertical line at x (paper metres).
    bool vertical_en(double x) const
    {
        for (const auto &v : lineas())
            if (std::fabs(v[0] - x) < 1e-8 && std::fabs(v[2] - x) < 1e-8 && v[1] != v[3]) return true;
        return false;
    }
    static std::string diam(int codigo)
    {
        const datosRes_t &r = vdefObra.datosRes;
        const serie_diametros_t *s = nullptr;
        if (r.serie != nullptr && r.VigasNormales.numSeries > 0 &&
            r.VigasNormales.serie[0].acero_pos_vigas.serie < r.numSeries)
            s = &r.serie[r.VigasNormales.serie[0].acero_pos_vigas.serie];
        const char *n = s != nullptr ? dmater_nombre_diametro(s, (uint16_t)codigo) : nullptr;
        return n != nullptr ? n : std::to_string(codigo);
    }
};

TEST(LongitudesDeBarras, RedondeoHaciaArribaA5cm)
{
    EXPECT_NEAR(detv_longitud_superior(1.23), 1.25, 1e-12);
    EXPECT_NEAR(detv_longitud_superior(1.204), 1.20, 1e-12);
    EXPECT_NEAR(detv_longitud_superior(1.20), 1.20, 1e-12);
    EXPECT_NEAR(detv_longitud_inferior(1.2004), 1.25, 1e-12);
    EXPECT_NEAR(detv_longitud_inferior(1.20), 1.20, 1e-12);
}

// At 1:50 a 200 x 100 mm label is 10 x 5 m: the 5 m span is drawn at its
// length with its axes at 2.5 and 7.5 (0.05 and 0.15 on paper); the texts
// keep the real values.
TEST_F(EtiquetasVigas, EtiquetaDeUnaViga)
{
    dibuja();
    EXPECT_TRUE(vertical_en(0.05)) << d_.todas();
    EXPECT_TRUE(vertical_en(0.15)) << d_.todas();
    EXPECT_TRUE(hay_texto("30X60"));
    // the dimension lines: overall, axis to axis, clear span
    for (const char *t : {"530", "500", "470"}) EXPECT_TRUE(hay_texto(t)) << t;
    // the negative with its anchorage (1.43 printed 1.45), the bottom bars
    // with their extensions into the supports (5.24 printed 5.25)
    EXPECT_TRUE(hay_texto("2" + diam(1) + " 1.45")) << d_.todas();
    EXPECT_TRUE(hay_texto("3" + diam(1) + " 5.25")) << d_.todas();
    // 1 m of stirrups every 10 cm
    EXPECT_TRUE(hay_texto("10"));
    EXPECT_TRUE(hay_texto("C/10"));
    EXPECT_TRUE(hay_texto("P1"));
    EXPECT_TRUE(hay_texto("P12"));
    EXPECT_FALSE(hay_texto("ETIQUETA INCOMPLETA"));
    // the negative measured from the axis prints its stored length
    d_.olvida();
    ajustes_.long_negativos_pata = ETIQ_LONG_DESDE_EJE;
    ajustes_.cota_total = ajustes_.cota_luz = FALSO;
    dibuja();
    EXPECT_TRUE(hay_texto("2" + diam(1) + " 1.25"));
    EXPECT_FALSE(hay_texto("530"));
    EXPECT_FALSE(hay_texto("470"));
}

// Units in metres; a span longer than the label drawn at a reduced scale
// with its real length in the texts.
TEST_F(EtiquetasVigas, UnidadesYLuzMayorQueLaEtiqueta)
{
    ajustes_.unidades_cm = FALSO;
    dibuja();
    EXPECT_TRUE(hay_texto("0.30 X 0.60"));
    EXPECT_TRUE(hay_texto("5.00"));
    d_.olvida();
    ajustes_.unidades_cm = CIERTO;
    e_.longitud = 2000;
    dibuja();
    EXPECT_TRUE(hay_texto("2000"));
    // drawn 10 - 3 x 0.35 = 8.95 m long (W less a margin and both rooms)
    const double xo = (10.0 - 0.7 - 8.95) / 2.0 + 0.35;
    EXPECT_TRUE(vertical_en(xo / 50.0)) << d_.todas();
    EXPECT_TRUE(vertical_en((xo + 8.95) / 50.0)) << d_.todas();
}

// A label too narrow for its content shows its frame, heading and the
// warning; no line leaves the frame.
TEST_F(EtiquetasVigas, EtiquetaDemasiadoEstrecha)
{
    ajustes_.ancho_mm = 15.0;   // 0.75 m: nothing is left for the span
    dibuja();
    EXPECT_TRUE(hay_texto("ETIQUETA INCOMPLETA")) << d_.todas();
    EXPECT_FALSE(hay_texto("30X60"));
    EXPECT_FALSE(hay_texto("P1"));
    const double W = 0.75 / 50.0, H = 5.0 / 50.0, m = 3.0 / 1000.0 + 1e-12;
    ASSERT_FALSE(lineas().empty());
    for (const auto &v : lineas()) {
        for (int k : {0, 2}) EXPECT_TRUE(v[k] >= -m && v[k] <= W + m) << v[k];
        for (int k : {1, 3}) EXPECT_TRUE(v[k] >= -m && v[k] <= H + m) << v[k];
    }
}

// The heading names: a floor name cut to 15 characters without its
// trailing blank, the title upper-cased and cut to 30; no frame data, no
// label.
BOOL s_rellenos = 0;
etv_t s_plantilla = {};
BOOL relleno(etv_t *etv, int16_t, int16_t, int16_t indice)
{
    s_rellenos++;
    const etv_t cabecera = *etv;
    *etv = s_plantilla;
    memcpy(etv->nombrePlanta, cabecera.nombrePlanta, sizeof etv->nombrePlanta);
    memcpy(etv->titulo, cabecera.titulo, sizeof etv->titulo);
    return indice == 1;
}

TEST_F(EtiquetasVigas, NombresDeLaCabeceraYHuecoDelPortico)
{
    obra_pon_nombre_planta(&vdefObra, 1, "PLANTA PRIMERA DE OFICINAS");
    etv_t e = {};
    detv_nombre_planta_o_grupo(1, 1, 0, &e);
    EXPECT_STREQ(e.nombrePlanta, "PLANTA PRIMERA");
    detv_dibuja_etiqueta_viga(s_, 1, 0, 1, 1, 1, 1, 1, &ajustes_, elementos_, "", 50);
    EXPECT_TRUE(textos().empty());   // no frame data
    obra_pon_titulo_1(&vdefObra, "Edificio de viviendas y locales en la calle mayor");
    s_plantilla = e_;
    s_rellenos = 0;
    detv_registra_relleno(relleno, nullptr);
    detv_dibuja_etiqueta_viga(s_, 1, 0, 1, 1, 1, 1, 1, &ajustes_, elementos_, "", 50);
    EXPECT_EQ(s_rellenos, 1);
    EXPECT_TRUE(hay_texto("PLANTA PRIMERA")) << d_.todas();
    EXPECT_TRUE(hay_texto("EDIFICIO DE VIVIENDAS Y LOCALE")) << d_.todas();
    EXPECT_TRUE(hay_texto("30X60"));
    d_.olvida();
    detv_dibuja_etiqueta_viga(s_, 2, 0, 1, 1, 1, 1, 1, &ajustes_, elementos_, "", 50);
    EXPECT_TRUE(textos().empty());   // the frame has no such beam
}

}  // namespace

// A lattice joist beam writes its lattice row above the section: the count
// in the middle, the left count with its value from the origin axis, the
// right one without a value up to the end axis; the top bars rise above the
// row.  Any other kind of beam has no such row.
TEST_F(EtiquetasVigas, FilaDeCelosiasDeUnaVigaDeCelosia)
{
    e_.superiores[0] = etv_barras_t{2, 1, 500};
    dibuja();
    EXPECT_FALSE(hay_texto("4 CEL"));
    double y_sin = 0.0;
    for (const std::string &l : d_.llamadas)
        if (l.rfind("texto '2" + diam(1) + " 5.", 0) == 0) std::istringstream(l.substr(l.find('\'', 7) + 2)) >> y_sin >> y_sin;
    d_.olvida();
    e_.tipoViga = 7;
    e_.numCelosias = 4;
    e_.numCelosiasIzq = 2, e_.valorCelosiasIzq = 35;
    e_.numCelosiasDer = 1, e_.valorCelosiasDer = 0;
    dibuja();
    struct {
        const char *texto;
        double x;
        int just;
    } filas[] = {{"4 CEL", 0.10, 14}, {"2CEL 35", 0.05, 13}, {"1 CEL", 0.15, 15}};
    double y_con = 0.0;
    for (const auto &f : filas) {
        SCOPED_TRACE(f.texto);
        bool visto = false;
        for (const std::string &l : d_.llamadas) {
            if (l.rfind(std::string("texto '") + f.texto + "' ", 0) != 0) continue;
            std::istringstream is(l.substr(strlen(f.texto) + 9));
            double x, y;
            int just;
            is >> x >> y >> just;
            EXPECT_NEAR(x, f.x, 1e-9);
            EXPECT_EQ(just, f.just);
            visto = true;
        }
        EXPECT_TRUE(visto) << d_.todas();
    }
    for (const std::string &l : d_.llamadas)
        if (l.rfind("texto '2" + diam(1) + " 5.", 0) == 0) std::istringstream(l.substr(l.find('\'', 7) + 2)) >> y_con >> y_con;
    EXPECT_GT(y_con, y_sin) << "the top bars stand above the lattice row";
}
