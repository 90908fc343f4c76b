// Tests of the slab result queries of the floor mode over the test job's
// slab files (prueba_ldib.h) laid under the floor's panel: the values list
// (displacements in mm, forces in kN, floors and hypotheses, the list cut
// past 32,766 lines), the law options dialog, the queries reached through
// their entries with a click (values dialog shown, a click outside every
// mesh showing nothing), a damaged result file refused, the mark warnings
// and the warning of a floor without marks once at the start.
#include "oplosdib.h"

#include <gtest/gtest.h>

#include <set>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "cadena.h"
#include "cap.h"
#include "dialogos.h"
#include "entestad.h"
#include "escalas.h"
#include "herrplan.h"
#include "ldib.h"
#include "listaitm.h"
#include "losals.h"
#include "prueba_informes.h"
#include "prueba_ldib.h"
#include "prueba_planta_armado.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

// What the observed dialogs showed: their number of list lines and the
// cells of every line, and the texts of their items.
struct Mostrado {
    int16_t lineas = 0;
    std::vector<std::vector<std::string>> celdas;
    std::vector<std::string> textos;
};
std::vector<Mostrado> s_mostrados;
std::function<void(qdlog)> s_respuesta;   // what the observer does before it ends the dialog

// A step of the dialog script: what the running dialog shows, the answer,
// and its acceptance.
void observa(void)
{
    qdlog d = dlg_GetDlogPtr();
    if (d == nullptr) return;
    Mostrado m;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *t = dlg_GetTextoItem(it);
        m.textos.push_back(t != nullptr ? t : "");
    }
    m.lineas = opld_lineas_valores();
    for (int16_t l = 0; l < m.lineas && l < 8; l++) {
        std::vector<std::string> fila;
        for (int16_t c = 0; c < 7; c++) fila.push_back(opld_celda_valores(l, c));
        m.celdas.push_back(fila);
    }
    s_mostrados.push_back(m);
    if (s_respuesta) s_respuesta(d);
    dlg_TerminaDlog(1);
}

class ConsultasLosas : public PruebaPlantaArmado {
protected:
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    prueba_ldib_t obra = prueba_ldib_obra();
    punto_t min{}, max{};
    static inline punto_t punto_ = {0, 0};

    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        abre_pantalla(&pantalla);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        res_AbreRecursos(ENTORNO_RECURSOS, 1);
        res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
        guion.instala(bucle_GetVentanaPrincipal());
        ente_shell_t sh = {};
        sh.zona_pulsacion = []() -> int16_t { return ENTE_ZONA_DIBUJO; };
        sh.punto_pulsacion = [](punto_t *p) { *p = punto_; };
        sh.punto_pulsacion_tableta = sh.punto_pulsacion;
        ente_registra(&sh);
        cap_reinicia();
        s_mostrados.clear();
        s_respuesta = nullptr;
        losa_con_malla();
        pa_rehace_recs(pa_, pl_);   // its contours, for the click's search
        pa_caja(pa_, &min, &max);
        // The meshes under the panel: every mesh from its lower corner.
        for (auto &g : obra.mallas)
            for (auto &m : g) m.baseX = min.x + 0.1, m.baseY = min.y + 0.1, m.delta = 0.25;
    }
    void TearDown() override
    {
        ldib_cierra_ficheros();
        if (pa_ != nullptr) pa_asigna_lo_id_losa(0, pa_);   // the field is a one-way panel's list
        ente_reinicia();
        guion.quita();
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        PruebaPlantaArmado::TearDown();
    }
    void graba() { prueba_ldib_graba(vdefObra.nombre, obra); }
    // The plan point of grid point (gx, gy) of absolute mesh m.
    punto_t en(uint16_t m, double gx, double gy) const
    {
        punto_t p;
        prueba_ldib_punto(prueba_ldib_malla(obra, m), gx, gy, &p.x, &p.y);
        return p;
    }
    // Each dialog shown next is looked at and accepted.
    void acepta(int n = 1)
    {
        for (int i = 0; i < n; i++) guion.paso(observa);
    }
    // One run of an entry: the start, a click at p, the end.
    void consulta(int modo, punto_t p)
    {
        punto_ = p;
        opld_consulta_losa(0, 3, pl_, modo);
        opld_consulta_losa(CAP_TECLA_SELECCION, 3, pl_, modo);
        opld_consulta_losa('0', -1, pl_, modo);
    }
};

/* ---------------------------------------------------------------- the values list */

TEST_F(ConsultasLosas, ListaDeValoresPorPlantaEHipotesis)
{
    const uint16_t g = pl_nGrupo_planta(pl_);
    const int primera = vdef_primera_planta_grupo(g);
    std::vector<double> d(2 * 3 * 3, 0.0);
    d[0] = -0.00123;
    qdlog dlg = opld_prepara_valores(FALSO, g, 1.234, 5.678, 2, 3, d.data(), nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(dlg, 1)), "1.23, 5.68");
    ASSERT_EQ(opld_lineas_valores(), 6);
    const char *plantas[6] = {"", "", "", "", "", ""};
    char p0[8], p1[8];
    snprintf(p0, sizeof p0, "%2d", primera);
    snprintf(p1, sizeof p1, "%2d", primera + 1);
    plantas[0] = p0, plantas[3] = p1;
    const char *hips[6] = {"  1", "  2", "  3", "  1", "  2", "  3"};
    for (int16_t l = 0; l < 6; l++) {
        EXPECT_STREQ(opld_celda_valores(l, 0), plantas[l]) << l;
        EXPECT_STREQ(opld_celda_valores(l, 1), hips[l]) << l;
    }
    EXPECT_STREQ(opld_celda_valores(0, 2), " -1.2300");
    EXPECT_STREQ(opld_celda_valores(0, 3), "  0.0000");
    opld_termina_valores(dlg);
    EXPECT_EQ(opld_lineas_valores(), 0);

    // Forces: in kilonewtons a force of 1.0 (tonnes-force) is 9.810.
    std::vector<double> f(1 * 2 * 5, 1.0);
    const double q[4] = {1.5, 0.25, -2.0, -0.5};
    Internacional.sistema_unidades = 2;
    dlg = opld_prepara_valores(CIERTO, g, 0, 0, 1, 2, f.data(), q);
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(opld_celda_valores(1, 6), "   9.810");
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(dlg, 12)), "  1.5000");
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(dlg, 14)), "  2.0000");   // upper ones with their sign changed
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(dlg, 4)));
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(dlg, 5)));
    // The quantities' title is a disabled caption drawn by the caption routine.
    qitem titulo = dlg_GetItem(dlg, 11);
    EXPECT_EQ(titulo->tipo, _UserItem);
    EXPECT_EQ(dlg_GetDatosItem(titulo), reinterpret_cast<void *>(dibuja_titulo_item));
    EXPECT_FALSE(dlg_ItemHabilitado(titulo));
    EXPECT_NE(std::string(titulo->text != nullptr ? titulo->text : "").find("Cuant"), std::string::npos);
    opld_termina_valores(dlg);
    Internacional.sistema_unidades = 1;
    dlg = opld_prepara_valores(CIERTO, g, 0, 0, 1, 2, f.data(), q);
    EXPECT_STREQ(opld_celda_valores(1, 6), "  1.0000");
    opld_termina_valores(dlg);
}

// Past 32,766 lines the list shows the first 32,766 and one more saying it
// is cut, and no cell is read beyond the values.
TEST_F(ConsultasLosas, ListaLargaSeCorta)
{
    std::vector<double> d(3 * 20000 * 3, -0.001);
    qdlog dlg = opld_prepara_valores(FALSO, 1, 0, 0, 3, 20000, d.data(), nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(opld_lineas_valores(), OPLD_MAX_LINEAS + 1);
    EXPECT_STREQ(opld_celda_valores(OPLD_MAX_LINEAS - 1, 2), " -1.0000");
    EXPECT_EQ(std::string(opld_celda_valores(OPLD_MAX_LINEAS, 2)), msg_texto(TU_CATALOGO_UNIDIR, 1224));
    EXPECT_STREQ(opld_celda_valores(OPLD_MAX_LINEAS, 0), "");
    EXPECT_STREQ(opld_celda_valores(OPLD_MAX_LINEAS + 1, 2), "");
    opld_termina_valores(dlg);
}

/* ---------------------------------------------------------------- law options */

TEST_F(ConsultasLosas, OpcionesDeLasLeyes)
{
    opld_pon_opciones_leyes('A', 'H', 0.5);
    struct caso {
        bool sup, inf, horizontal;
        const char *escala;
        char IoS, HoV;
        double e;
    } casos[] = {{true, false, true, "0.25", 'S', 'H', 0.25},
                 {false, true, false, "1", 'I', 'V', 1.0},
                 {false, false, true, "0.125", 'A', 'H', 0.125},   // both cleared: both faces
                 {true, true, false, "2", 'A', 'V', 2.0}};
    for (const caso &c : casos) {
        s_respuesta = [&](qdlog d) {
            dlg_MarcaItem(dlg_GetItem(d, 0), c.sup);
            dlg_MarcaItem(dlg_GetItem(d, 1), c.inf);
            dlg_MarcaRadioId(d, c.horizontal ? 2 : 3);
            dlg_SetTextoItem(d, dlg_GetItem(d, 4), c.escala);
        };
        acepta();
        ASSERT_TRUE(opld_dialogo_leyes());
        char IoS, HoV;
        double e;
        opld_opciones_leyes(&IoS, &HoV, &e);
        EXPECT_EQ(IoS, c.IoS) << c.escala;
        EXPECT_EQ(HoV, c.HoV) << c.escala;
        EXPECT_DOUBLE_EQ(e, c.e);
    }
    // The dialog shows the options it was given.
    s_respuesta = nullptr;
    s_mostrados.clear();
    opld_pon_opciones_leyes('I', 'V', 0.5);
    acepta();
    ASSERT_TRUE(opld_dialogo_leyes());
    ASSERT_EQ(s_mostrados.size(), 1u);
    EXPECT_EQ(s_mostrados[0].textos[4], "0.500");
}

// The scale typed into the law dialog is shown again as "%5.3f" once the
// user leaves its item; a text that is no number gives the last scale back.
TEST_F(ConsultasLosas, LaEscalaTecleadaSeVuelveAEscribirConSuFormato)
{
    opld_pon_opciones_leyes('A', 'H', 0.5);
    std::vector<std::string> vistos;
    auto teclea = [](const char *texto) {
        return [texto] {
            qitem it = dlg_GetItem(dlg_GetDlogPtr(), 4);
            GuionPrueba::clic_item(it);
            plat_ventana_pon_texto(it->hWControl, "");
            plat_entrada_escribe(texto);
            plat_entrada_tecla(PLAT_VK_TAB);   // the focus leaves the scale
        };
    };
    auto mira = [&vistos] { vistos.push_back(dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), 4))); };
    guion.paso(teclea("0.25"));
    guion.paso(mira);
    guion.paso(teclea("1.23456"));
    guion.paso(mira);
    guion.paso(teclea("abc"));
    guion.paso(mira);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });
    ASSERT_TRUE(opld_dialogo_leyes());
    EXPECT_EQ(vistos, (std::vector<std::string>{"0.250", "1.235", "1.235"}));
    double e = 0;
    opld_opciones_leyes(nullptr, nullptr, &e);
    EXPECT_DOUBLE_EQ(e, 1.235);
}

/* ---------------------------------------------------------------- the queries from a click */

TEST_F(ConsultasLosas, ValoresDelNudoPulsado)
{
    pa_asigna_lo_malla(2, pa_);   // absolute mesh 1: two floors, three hypotheses
    graba();
    acepta();
    consulta(4, en(1, 2.1, 2.2));
    ASSERT_EQ(s_mostrados.size(), 1u);
    const Mostrado &m = s_mostrados[0];
    EXPECT_EQ(m.lineas, 6);
    char t[16];
    const prueba_ldib_malla_t &mm = prueba_ldib_malla(obra, 1);
    const uint32_t r = prueba_ldib_nudo(mm, 2, 2) - prueba_ldib_limites(mm);
    snprintf(t, sizeof t, "%8.4f", obra.desplazamiento(1, r, 1, 2, 0) * 1000.0);
    EXPECT_EQ(m.celdas[5][2], t);   // floor 1, hypothesis 3
    const punto_t n = en(1, 2, 2);
    snprintf(t, sizeof t, "%.2f, %.2f", n.x, n.y);
    EXPECT_EQ(m.textos[1], t);
    EXPECT_FALSE(ldib_ficheros_abiertos());   // opened for the run only

    // Forces, and the node of largest displacement.
    s_mostrados.clear();
    acepta();
    consulta(5, en(1, 2.1, 2.2));
    ASSERT_EQ(s_mostrados.size(), 1u);
    EXPECT_EQ(s_mostrados[0].textos.size(), 16u);
    s_mostrados.clear();
    acepta();
    consulta(6, en(1, 2.1, 2.2));
    ASSERT_EQ(s_mostrados.size(), 1u);
    EXPECT_EQ(s_mostrados[0].lineas, 6);

    // A click outside the panel shows nothing.
    s_mostrados.clear();
    consulta(4, {max.x + 5, max.y + 5});
    EXPECT_TRUE(s_mostrados.empty());
}

TEST_F(ConsultasLosas, FicheroDeResultadosDanyadoSeRechaza)
{
    pa_asigna_lo_malla(2, pa_);
    graba();
    std::vector<uint8_t> des = prueba_ldib_lee(vdefObra.nombre, "des");
    des.resize(des.size() / 2);
    prueba_ldib_escribe(vdefObra.nombre, "des", des);
    std::vector<std::string> cajas = prueba_informes([&] { consulta(4, en(1, 2.1, 2.2)); });
    EXPECT_TRUE(s_mostrados.empty());
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("LS.des"), std::string::npos) << cajas[0];
}

TEST_F(ConsultasLosas, AlineacionesYLeyesSeDibujan)
{
    pa_asigna_lo_malla(2, pa_);
    graba();
    pantalla_planta_blanco();
    consulta(2, en(1, 2, 2));
    const punto_t a = en(1, 1, 1), b = en(1, 3, 1);
    EXPECT_GT(pantalla_planta_tinta(a.x, a.y, b.x, b.y), 0);   // the stretches drawn
    opld_pon_opciones_leyes('A', 'H', 0.5);
    pantalla_planta_blanco();
    acepta();
    consulta(3, en(1, 2, 1.1));   // the law dialog accepted as it is
    EXPECT_GT(pantalla_planta_tinta(a.x, a.y, b.x, b.y), 0);
}

// Over the screen's background the exclusive-or stretches show the
// colours their rows name: the alignments (row 1) colour 2, a law's
// alignment (row 4) colour 15 with its quantities in the colours of rows
// 2, 3 and 5.
TEST_F(ConsultasLosas, LosTramosSeVenEnLosColoresDeSusFilas)
{
    pa_asigna_lo_malla(2, pa_);
    graba();
    const punto_t a = en(1, 0, 0), b = en(1, 4, 4);
    auto colores = [&] {
        std::set<plat_color_t> vistos;
        double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        esc_PuntoAPixels(&x0, &y0);
        esc_PuntoAPixels(&x1, &y1);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = d_YSIZE() - 1 - (int)std::lround(y1); y <= d_YSIZE() - 1 - (int)std::lround(y0); y++)
            for (int x = (int)std::lround(x0); x <= (int)std::lround(x1); x++)
                if (x >= 0 && y >= 0 && x < d_XSIZE() && y < d_YSIZE()) vistos.insert(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        vistos.erase(pal_Color(0));
        return vistos;
    };
    auto fondo = [] {
        plat_brocha_t f = plat_brocha_solida(pal_Color(0));
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &f);
    };
    fondo();
    consulta(2, en(1, 2, 2));
    EXPECT_EQ(colores(), (std::set<plat_color_t>{pal_Color(2)}));
    fondo();
    opld_pon_opciones_leyes('A', 'H', 0.5);
    acepta();
    consulta(3, en(1, 2, 1.1));
    const std::set<plat_color_t> ley = colores();
    EXPECT_TRUE(ley.count(pal_Color(15))) << "the law's alignment";
    for (plat_color_t c : ley)
        EXPECT_TRUE(c == pal_Color(12) || c == pal_Color(13) || c == pal_Color(15) || c == pal_Color(14)) << std::hex << c;
}

/* ---------------------------------------------------------------- marks */

TEST_F(ConsultasLosas, TextosDeLosValoresDeLasMarcas)
{
    struct caso {
        int tipo;
        double v;
        uint16_t texto;
        double mostrado;
    } casos[] = {{LDIB_MARCA_DESPEGUE, 0.0000004, 1230, 0.0},   // positive, shown as 0.000
                 {LDIB_MARCA_DESPEGUE, 0.0012344, 1230, 1.234},
                 {LDIB_MARCA_DESPEGUE, 0.0, 1229, 0.0},
                 {LDIB_MARCA_DESPEGUE, -0.002, 1229, -2.0},
                 {LDIB_MARCA_TERRENO, 0.0, 1232, 0.0},
                 {LDIB_MARCA_TERRENO, -5.0, 1232, 0.0}};
    for (const caso &c : casos) {
        double m = 99;
        EXPECT_EQ(opld_texto_marca(c.tipo, c.v, &m), c.texto) << c.v;
        EXPECT_NEAR(m, c.mostrado, 1e-12) << c.v;
    }
    double m = 0;
    EXPECT_EQ(opld_texto_marca(LDIB_MARCA_TERRENO, 10.0, &m), 1231);
    EXPECT_GT(m, 0.0);
}

// The foundation panel over mesh 0 with the job's two hypotheses (those of
// its combination library).
class MarcasCimentacion : public ConsultasLosas {
protected:
    void SetUp() override
    {
        ConsultasLosas::SetUp();
        obra.hipotesis = 2;
        pa_->tipo_panyo = PANYO_LOSA_CIMENTACION;
        pa_asigna_lo_malla(1, pa_);
        pa_asigna_lo_id_losa(1, pa_);
        pa_asigna_terreno(20000, 100, pa_);
    }
    // The boxes of one run of an entry: start, a click at p, a pass, end.
    std::vector<std::string> marcas(int (*entrada)(char, int, void *), int opcion, punto_t p)
    {
        return prueba_informes([&] {
            punto_ = p;
            entrada(0, opcion, pl_);
            entrada(CAP_TECLA_SELECCION, opcion, pl_);
            entrada(0, opcion, pl_);
            entrada('0', -1, pl_);
        });
    }
    static int cuenta(const std::vector<std::string> &cajas, const char *texto)
    {
        int n = 0;
        for (const std::string &c : cajas) n += c.find(texto) != std::string::npos;
        return n;
    }
};

// Every node sinks: the warning of no uplift once at the start, and the
// node clicked gives "#1229#"; no pressure passes 100: "#1222#" once.
TEST_F(MarcasCimentacion, SinMarcasSeAvisaUnaVez)
{
    graba();
    std::vector<std::string> cajas = marcas(opld_marcas_despegue, 12, en(0, 2, 2));
    EXPECT_EQ(cuenta(cajas, "despega."), 1);
    EXPECT_EQ(cuenta(cajas, "no despega"), 1);   // the click
    cajas = marcas(opld_marcas_terreno, 13, en(0, 2, 2));
    EXPECT_EQ(cuenta(cajas, "admisible"), 1);
    EXPECT_EQ(cuenta(cajas, "Tensi"), 1);        // the click: its pressure
    EXPECT_FALSE(ldib_ficheros_abiertos());
}

// A node lifting 0.1 micrometres under every hypothesis is marked, and its
// value shows as 0.000 mm with the uplift warning.
TEST_F(MarcasCimentacion, DespegueMinimoSeMuestraComoDespegue)
{
    const prueba_ldib_malla_t &m = prueba_ldib_malla(obra, 0);
    const uint32_t r = prueba_ldib_nudo(m, 2, 2) - prueba_ldib_limites(m);
    obra.desplazamiento = [r](uint16_t malla, uint32_t n, uint16_t, uint16_t, int c) {
        return malla == 0 && n == r && c == 0 ? 0.0000001 : -0.001;
    };
    graba();
    std::vector<std::string> cajas = marcas(opld_marcas_despegue, 12, en(0, 2.1, 2));
    EXPECT_EQ(cuenta(cajas, "Ning"), 0);   // a mark was drawn
    EXPECT_EQ(cuenta(cajas, "Despegue del nudo: 0.000 mm"), 1);
}

}  // namespace
