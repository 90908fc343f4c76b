// The detail dialogs of the library: the plot factor of a unit and scale and
// the scale typed (hand figures), the size on paper shown as the dialog
// opens, a device name or a name too long for a detail refused with the
// dialog kept open and a long description cut to 50; a DXF drawing written
// over an existing detail: replaced when it converts, the old one back when
// it does not, no backup left either way.
#include "dgbibdet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../dialog/tests/prueba_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "../../output/tests/prueba_salidas.h"
#include "dialogos.h"
#include "dxffpl.h"
#include "funcdib.h"
#include "popupitm.h"
#include "velkdet.h"
#include "prueba_perifericos.h"
#include "biblio.h"
#include "prueba_fpl.h"
#include "dxcolor.h"
#include "listaitm.h"
#include "prueba_pixel_dialogo.h"
#include "vplan.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "escalas.h"
#include "velkdir.h"

namespace {

std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }

// One line (0, 0)-(10, 5) of colour 3.
std::string linea()
{
    return par(0, "SECTION") + par(2, "ENTITIES") + par(0, "LINE") + par(8, "0") + par(62, "3") + par(10, "0") +
           par(20, "0") + par(11, "10") + par(21, "5") + par(0, "ENDSEC") + par(0, "EOF");
}

class DetallesBiblioteca : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, 1);
        res_InicRecursos("/usr/VELK/BRALDEN/ENTORNO", 1);
        escribe_fuentes_simples(unidad);
        fdib_modo_medir(0);
        dgbib_pon_biblioteca("");
    }
    void TearDown() override
    {
        dxffpl_libera();
        PruebaDialogo::TearDown();
    }
    template <typename F> static auto corre(const std::vector<std::function<void()>> &pasos, F fn)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        auto r = fn();
        guion.quita();
        return r;
    }
    static void pon(int16_t item, const char *texto) { dlg_SetTextoItem(dlg_GetDlogPtr(), dlg_GetItem(dlg_GetDlogPtr(), item), texto); }
    static std::string texto(int16_t item)
    {
        const char *t = dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), item));
        return t != nullptr ? t : "";
    }
};

TEST_F(DetallesBiblioteca, FactorYEscalaDelDibujo)
{
    const struct {
        int32_t escala;
        int16_t unidad;
        double factor;
    } casos[] = {{50, 2, 0.001 / 50}, {100, 0, 1.0 / 100}, {20, 1, 0.01 / 20}};
    for (const auto &c : casos) EXPECT_DOUBLE_EQ(dgcrdet_factor(c.escala, c.unidad), c.factor) << c.escala;
    EXPECT_DOUBLE_EQ(dgcrdet_factor(50, 2), 0.00002);   // 5 x 3 mm at 1:50: 0.1 x 0.06 mm on paper
    const struct {
        const char *texto;
        int32_t escala;
    } escalas[] = {{"0", 50}, {"6000", 50}, {"2.5", 2}, {"5000", 5000}, {"1", 1}, {"abc", 50}, {"", 50}, {"nan", 50}};
    for (const auto &e : escalas) EXPECT_EQ(dgcrdet_escala(e.texto), e.escala) << e.texto;
    EXPECT_EQ(dgbib_sube("/A/B"), "/A");
    EXPECT_EQ(dgbib_sube("/A"), "");
}

TEST_F(DetallesBiblioteca, NombresRehusadosYDescripcionRecortada)
{
    std::string nombre = "PUERTA", desc = "Carpeta de detalles";
    double factor = 0;
    std::string papel, tamanyo;
    const std::string larga(60, 'd');
    int pasos = 0;
    const int16_t r = corre({[&] {
                                 pasos++;
                                 papel = texto(DGCRDET_PAPEL);
                                 tamanyo = texto(DGCRDET_TAMANYO);
                                 pon(DGCRDET_NOMBRE, "LPT1");
                                 dlg_TerminaDlog(1);
                             },
                             [&] { pasos++; dlg_TerminaDlog(1); },   // the "#665#" box
                             [&] {
                                 pasos++;
                                 pon(DGCRDET_NOMBRE, "NUEVEXXXX");   // 9 characters
                                 dlg_TerminaDlog(1);
                             },
                             [&] { pasos++; dlg_TerminaDlog(1); },
                             [&] {
                                 pasos++;
                                 pon(DGCRDET_NOMBRE, "D01");
                                 pon(DGCRDET_DESCRIPCION, larga.c_str());
                                 dlg_TerminaDlog(1);
                             }},
                            [&] { return dgcrdet_dialogo(&nombre, &desc, &factor, 10, 8); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(pasos, 5);
    EXPECT_EQ(tamanyo, "10.0000 x 8.0000");
    EXPECT_EQ(papel, "200.0000 x 160.0000 mm");   // metres at 1:50: 10 / 50 m = 200 mm
    EXPECT_EQ(nombre, "D01");
    EXPECT_EQ(desc, larga.substr(0, 50));
    EXPECT_DOUBLE_EQ(factor, 1.0 / 50);
}

TEST_F(DetallesBiblioteca, DibujoSobreUnDetalleExistente)
{
    UnidadPrueba::escribe(unidad.en("DXF/L.DXF"), linea());
    UnidadPrueba::escribe(unidad.en("DXF/VACIO.DXF"), par(0, "SECTION") + par(2, "ENTITIES") + par(0, "ENDSEC") + par(0, "EOF"));
    char raiz[VELK_MAX_PATH];
    ASSERT_TRUE(bib_directorio("", raiz, sizeof raiz, CIERTO));
    const std::string suite = std::string(raiz) + "/D01.fpl";
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(suite.c_str(), sis, sizeof sis);
    const std::filesystem::path fpl = sis, copia = std::filesystem::path(sis).replace_extension(".tmp");
    UnidadPrueba::escribe(fpl, "el detalle anterior");

    // a drawing that does not convert: the old detail back
    int pasos = 0;
    int16_t e = corre({[&] { pasos++; dlg_TerminaDlog(1); }},   // yes, replace it
                      [&] { return bib_graba_detalle_dxf("/DXF/VACIO.DXF", "D01", "Vacio", 0.01); });
    EXPECT_NE(e, 0);
    EXPECT_EQ(UnidadPrueba::lee(fpl), "el detalle anterior");
    EXPECT_FALSE(std::filesystem::exists(copia));

    // one that converts: replaced, at its factor
    e = corre({[&] { pasos++; dlg_TerminaDlog(1); },   // yes, replace it
               [&] { pasos++; dlg_TerminaDlog(1); }},  // the pens as they come
              [&] { return bib_graba_detalle_dxf("/DXF/L.DXF", "D01", "Linea", 0.01); });
    EXPECT_EQ(e, 0);
    EXPECT_EQ(pasos, 3);
    const prueba_fpl_t f = prueba_lee_fpl(suite.c_str());
    ASSERT_TRUE(f.completo);
    ASSERT_EQ(f.lineas.size(), 1u);
    EXPECT_NEAR(f.lineas[0][2], 0.1, 1e-6);   // 10 units at 0.01 m a unit
    EXPECT_FALSE(std::filesystem::exists(copia));
}

// The library composed on sheets: the devices offered, a divisor outside 1
// to 10 or not a number becomes 1, the composition reached with the chosen
// device; without a composition registered the library dialog hides its
// button.
std::string s_compuesta;
BOOL anota_composicion(const char *nombre)
{
    s_compuesta = nombre != nullptr ? nombre : "";
    return CIERTO;
}

TEST_F(DetallesBiblioteca, BibliotecaCompuestaEnHojas)
{
    prueba_instala_perifericos(unidad);
    UnidadPrueba::escribe(unidad.en("DXF/L.DXF"), linea());
    ASSERT_EQ(corre({[] { dlg_TerminaDlog(1); }},   // the pens as they come
                    [] { return bib_graba_detalle_dxf("/DXF/L.DXF", "D01", "Linea", 0.01); }),
              0);
    det_registra_composicion(anota_composicion);
    std::vector<std::string> vistos;
    int16_t lineas = 0;
    const int16_t r = corre({[&] {
                                 for (const char *t : {"12", "x", "0", "3"}) {
                                     pon(DGBIB_COMP_DIVISOR, t);
                                     qitem it = dlg_GetItem(dlg_GetDlogPtr(), DGBIB_COMP_DIVISOR);
                                     it->func(dlg_GetDlogPtr(), it, nullptr);
                                     vistos.push_back(texto(DGBIB_COMP_DIVISOR));
                                 }
                                 pop_SetSeleccion(dlg_GetDlogPtr(), DGBIB_COMP_PERIFERICO, 2);   // the third device
                                 lineas = pop_GetSeleccion(dlg_GetDlogPtr(), DGBIB_COMP_PERIFERICO);
                                 dlg_TerminaDlog(1);
                             }},
                            [] { return dgbib_compone_biblioteca(); });
    det_registra_composicion(nullptr);
    EXPECT_EQ(lineas, 2);
    EXPECT_EQ(vistos, (std::vector<std::string>{"1", "1", "1", "3"}));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s_compuesta, "DETALLES");
    bool oculto = false;
    char nombre[VELK_MAX_PATH] = "";
    corre({[&] {
              oculto = !dlg_ItemVisible(dlg_GetItem(dlg_GetDlogPtr(), DGBIB_COMPONE));
              dlg_TerminaDlog(0);
          }},
          [&] { return bib_elige_detalle(nombre); });
    EXPECT_TRUE(oculto);
}

}   // namespace

namespace {

// The pixels of an item of the running dialog, its frame left out, that are
// not the preview's background.
int area = 0;   // of the last item looked at
int tinta_en(int16_t id)
{
    qdlog d = dlg_GetDlogPtr();
    qitem it = dlg_GetItem(d, id);
    dlg_RedibujaItem(d, it);
    const rect16_t r = it->ritem;
    const plat_color_t fondo = pal_Color(0);
    area = (r.bottom - r.top - 10) * (r.right - r.left - 10);
    int n = 0;
    for (int y = r.top + 5; y < r.bottom - 5; y++)
        for (int x = r.left + 5; x < r.right - 5; x++) n += prueba_pixel_dialogo(d, x, y) != fondo;
    return n;
}

void escribe_detalle(const std::string &ruta, const char *descripcion, double x, double y)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    ASSERT_NE(s, nullptr);
    std::string d = descripcion;
    d.resize(50, ' ');
    vplan_graba_descripcion(s, d.c_str());
    vplan_linea(s, 0, 0, x, y);
    vplan_cierra_salida(s);
}

}   // namespace

// The preview of the library: the current detail's drawing inside the
// frame (ink where the first detail is drawn, none for an empty folder); a
// detail whose drawing cannot be read is said ("#191#") when it is chosen
// and offered for deletion: refused it stays, accepted it goes.
TEST_F(DetallesBiblioteca, LaVistaPreviaDelDetalleElegido)
{
    char raiz[VELK_MAX_PATH];
    ASSERT_TRUE(bib_directorio("", raiz, sizeof raiz, CIERTO));
    escribe_detalle(std::string(raiz) + "/D01.fpl", "Una linea", 0.20, 0.10);
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema((std::string(raiz) + "/ROTO.fpl").c_str(), sis, sizeof sis);
    UnidadPrueba::escribe(sis, "no es un dibujo");
    std::filesystem::create_directories(std::filesystem::path(sis).parent_path() / "VACIA");
    int primero = -1, vacio = -1, pasos = 0;
    std::string avisos;
    auto elige = [](int16_t lin) {
        qdlog d = dlg_GetDlogPtr();
        dlg_PonCeldaActualLista(dlg_GetItem(d, DGBIB_DETALLES), (uint16_t)lin, 0);
        dlg_GetItem(d, DGBIB_DETALLES)->func(d, dlg_GetItem(d, DGBIB_DETALLES), nullptr);
    };
    auto caja = [&](int16_t r) {
        return [&, r] {
            pasos++;
            qdlog d = dlg_GetDlogPtr();
            if (d != nullptr && d->id != DGBIB_DIALOGO) avisos += "|";
            dlg_TerminaDlog(r);
        };
    };
    char nombre[BIB_TAM_NOMBRE_DETALLE] = "";
    const int16_t r = corre({[&] {
                                 pasos++;
                                 primero = tinta_en(DGBIB_VISTA);
                                 elige(1);   // ROTO: the warning, then the deletion asked
                             },
                             caja(0),   // "#182#": no
                             [&] {
                                 pasos++;
                                 elige(0);
                                 EXPECT_TRUE(std::filesystem::exists(sis));
                                 elige(1);   // again
                             },
                             caja(1),   // yes: deleted
                             [&] {
                                 pasos++;
                                 dlg_TerminaDlog(0);
                             }},
                            [&] { return bib_elige_detalle(nombre); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(pasos, 5);
    EXPECT_EQ(avisos, "||");
    // the line, fitted into the frame on the preview's background
    EXPECT_GT(primero, 20);
    EXPECT_LT(primero, area / 4);
    EXPECT_FALSE(std::filesystem::exists(sis));
    EXPECT_TRUE(std::filesystem::exists(std::string(sis).replace(std::string(sis).size() - 8, 8, "D01.fpl")));
    // an empty folder: nothing drawn
    dgbib_pon_biblioteca("/VACIA");
    const int16_t v = corre({[&] {
                                 vacio = tinta_en(DGBIB_VISTA);
                                 dlg_TerminaDlog(0);
                             }},
                            [&] { return bib_elige_detalle(nombre); });
    EXPECT_EQ(v, 0);
    EXPECT_EQ(vacio, 0);
    dgbib_pon_biblioteca("");
}
