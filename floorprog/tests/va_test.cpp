// Tests of the current beam option: the row it goes back to after the
// beam type dialog, a section picked on the plan after "from the plan",
// the information panel's line builder, its lines and where it is shown.
#include "va.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cajas_dialogo.h"
#include "confgce.h"
#include "convers.h"
#include "ctrlmenu.h"
#include "dibplant.h"
#include "dlgpre.h"
#include "dsvdlg.h"
#include "entestad.h"
#include "escalas.h"
#include "genusfon.h"
#include "iniu.h"
#include "menutext.h"
#include "mmzoom.h"
#include "obramat.h"
#include "opcentor.h"
#include "prueba_fp_grupos.h"
#include "prueba_planos.h"
#include "prueba_pantalla_planta.h"
#include "prueba_informes.h"
#include "prueba_menus_a.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "plat_caja.h"
#include "plat_ventana.h"
#include "refmens.h"
#include "vistaesc.h"

namespace {

// The beam type dialog running: item s_item pressed, else accepted.
int16_t s_item = 0;
int16_t responde(qdlog d, qevt)
{
    if (s_item != 0) dsv_item(d, dlg_GetItem(d, s_item), nullptr);
    else dlg_TerminaDlog(1);
    return 1;
}

punto_t s_punto = {0, 0};
int16_t zona() { return ENTE_ZONA_DIBUJO; }
void punto(punto_t *p) { *p = s_punto; }

class VigaActual : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        prueba_instala_fuentes(unidad.actual());   // the section scheme's dimensions
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        vdef_calcula_recubrimientos();
        confgce_crea(0);
        prueba_menus_a(zona, punto);
        va_reinicia();
        qdlog d = dsv_prepara_dialogo(&vdefObra, confgce_datos_viga_actual(), CIERTO);
        ASSERT_NE(d, nullptr);
        dsv_termina_dialogo();
        dlg_SetFuncDlog(d, responde);
        s_item = 0;
    }
    void TearDown() override
    {
        va_reinicia();
        ctrlm_reinicia();
        opc_reinicia();
        ente_reinicia();
        dsv_libera_dialogo();
        confgce_libera();
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    static int fila()
    {
        int m = 0, f = 0;
        ctrlm_opcion_actual(&m, &f);
        return 100 * m + f;
    }
};

TEST_F(VigaActual, TrasElDialogoVuelveALaUltimaOpcionDeVigaQueSePuedaElegir)
{
    struct caso_t {
        int16_t ultima;
        int fila;
    } casos[] = {{-1, 4}, {19, 4}, {9, 4}, {5, 5}};
    menus[0][5].selec = MENU_HABILITADA;
    menus[0][9].selec = MENU_DESHABILITADA;
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.ultima);
        ctrlm_activa_opcion(0, 6, pl_);
        va_ultima_opcion_viga(c.ultima);
        EXPECT_EQ(va_opcion_viga_actual('0', 6, pl_), 1);
        EXPECT_EQ(fila(), c.fila);
        EXPECT_TRUE(confgce_esta_seleccionada_VigaActual());
    }
}

TEST_F(VigaActual, DesdeElPlanoSeTomaLaSeccionDeLaVigaPulsada)
{
    viga(VT_CANTOF, 0.40, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)}, 0.70);
    confgce_datos_viga_actual()->tipoViga = VPLANA;
    confgce_datos_viga_actual()->ancho = 0.25;
    ctrlm_activa_opcion(0, 6, pl_);
    s_item = 29;
    EXPECT_EQ(va_opcion_viga_actual('0', 6, pl_), 0);
    ASSERT_TRUE(va_eligiendo_viga());
    // The second button cancels the pick; the first takes the beam nearest
    // to the click.
    s_punto = {2.5, 0.1};
    ctrlm_evento('2', pl_);
    EXPECT_FALSE(va_eligiendo_viga());
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);

    EXPECT_EQ(va_opcion_viga_actual('0', 6, pl_), 0);
    ASSERT_TRUE(va_eligiendo_viga());
    ctrlm_evento('1', pl_);
    EXPECT_FALSE(va_eligiendo_viga());
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VT_CANTOF);
    EXPECT_DOUBLE_EQ(confgce_datos_viga_actual()->ancho, 0.40);
    EXPECT_DOUBLE_EQ(confgce_datos_viga_actual()->canto, 0.70);
}

TEST_F(VigaActual, LineaDeInformacionIzquierdaDerechaYCorte)
{
    struct caso_t {
        const char *izq, *der;
        int w;
        const char *linea;
        size_t cajas;   // a line that does not fit is reported, and cut
    } casos[] = {
        {" 12", "Plana", 12, " 12    Plana ", 0},
        {" Ancho:", "0.30", 7, " Ancho: 0.30 ", 0},
        {" una etiqueta muy larga", "de lo que cabe en la linea", 25, " una etiqueta muy larga de lo que cabe ", 1},
    };
    for (const caso_t &c : casos) {
        char buf[TAM_MAX_LINEA_INFO];
        memset(buf, 'x', sizeof buf);
        EXPECT_EQ(prueba_informes([&] { va_linea_info(c.izq, c.der, buf, c.w); }).size(), c.cajas);
        EXPECT_EQ(std::string(buf), c.linea);
        EXPECT_LT(strlen(buf), (size_t)TAM_MAX_LINEA_INFO);
    }
}

// The beam information panel: its lines for a downstand beam, a beam with
// a reinforcement series, a drop-panel beam; the row's steps past the last
// beam and a typed number outside the list.
TEST_F(VigaActual, PanelDeInformacionDeUnaVigaDescolgada)
{
    viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 5, 5)});
    viga_t *vi = viga(VT_CANTOF, 0.40, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)}, 0.70);
    const char **l = nullptr;
    ASSERT_EQ(va_lineas_info(vi, 2, pl_, &l), 3);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l[3], nullptr);
    // Width 25: the header on the left, the kind on the right, a blank.
    EXPECT_EQ(std::string(l[0]), " 2  " + std::string(11, ' ') + "Descolgada ");
    EXPECT_EQ(std::string(l[1]), "");
    EXPECT_EQ(std::string(l[2]).substr(0, 7), "b: 0.40");
    EXPECT_EQ(std::string(l[2]).substr(std::string(l[2]).size() - 8), "h: 0.70 ");
    for (int i = 0; l[i] != nullptr; i++) EXPECT_LT(strlen(l[i]), (size_t)TAM_MAX_LINEA_INFO);

    vi_asigna_serie_armado(3, vi);
    va_lineas_info(vi, 2, pl_, &l);
    EXPECT_EQ(std::string(l[0]).substr(0, 13), " 2   Serie 3 ");

    // the beam's own minimum-moment percentages make a line of their own;
    // 100 and 100 (none) or both 0 with a job of none make none
    struct Caso {
        int8_t neg, pos;
        const char *linea;   // the percentages' line, nullptr none
    } casos[] = {{20, 10, "20% / 10%"}, {35, 0, "35% / 0%"}, {100, 100, nullptr}, {0, 0, nullptr}};
    for (const Caso &c : casos) {
        vi->momMinNeg = c.neg;
        vi->momMinPos = c.pos;
        const int n = va_lineas_info(vi, 2, pl_, &l);
        ASSERT_EQ(n, c.linea != nullptr ? 4 : 3) << (int)c.neg;
        if (c.linea == nullptr) continue;
        EXPECT_NE(std::string(l[3]).find(c.linea), std::string::npos) << l[3];
        EXPECT_EQ(l[3][0], ' ') << l[3];   // the beam's values, not the job's
    }
}

TEST_F(VigaActual, ElPanelDeUnaPantallaSoloTieneLaCabecera)
{
    viga_t *vi = viga(VPIL_PANTALLA, 0.25, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)}, 0.70);
    const char **l = nullptr;
    ASSERT_GE(va_lineas_info(vi, 1, pl_, &l), 1);
    EXPECT_NE(std::string(l[0]).find("Pantalla"), std::string::npos) << l[0];
    // No empty line and no width line after the header.
    for (int i = 1; l[i] != nullptr; i++) {
        EXPECT_NE(std::string(l[i]), "") << i;
        EXPECT_EQ(std::string(l[i]).find("b: "), std::string::npos) << l[i];
    }
}

TEST_F(VigaActual, LaFilaDeInformacionPasaDeVigaEnVigaYPitaAlFinal)
{
    viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    viga_t *ultima = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 5, 5)});
    menus[0][13].selec = MENU_HABILITADA;
    ctrlm_activa_opcion(0, 13, pl_);
    ctrlm_evento('0', pl_);   // the option starts
    s_punto = {2.5, 0.1};
    ctrlm_evento('1', pl_);
    ASSERT_NE(va_viga_informacion(), nullptr);
    EXPECT_NE(va_viga_informacion(), ultima);
    plat_caja_reinicia();
    ctrlm_evento('2', pl_);   // the step: the second beam
    EXPECT_EQ(va_viga_informacion(), ultima);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    ctrlm_evento('2', pl_);   // past the last one
    EXPECT_EQ(va_viga_informacion(), ultima);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    ctrlm_termina_opcion('0', pl_);
    EXPECT_EQ(va_viga_informacion(), nullptr);
}

// The panel's box as drawn: the pixels its removal gives back, their box
// (left, top, right, bottom; all -1 when nothing was shown) and the
// screen's pixels inside it.
struct caja_panel_t {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    std::vector<uint32_t> pixeles;
};
std::vector<uint32_t> imagen()
{
    std::vector<uint32_t> px;
    if (plat_imagen_t *img = plat_ventana_imagen(bucle_GetVentanaPrincipal())) {
        px.assign(img->pixeles, img->pixeles + img->ancho * img->alto);
        plat_imagen_libera(img);
    }
    return px;
}
caja_panel_t panel_en_pantalla(viga_t *vi, planta_uni_t *pl)
{
    rf_borra_todos();
    va_reinicia();
    pantalla_planta_blanco();
    va_info_viga(vi, 1, 1, pl);
    const std::vector<uint32_t> con = imagen();
    rf_borra_todos();
    const std::vector<uint32_t> sin = imagen();
    caja_panel_t c;
    const int w = d_XSIZE();
    if (con.size() != sin.size() || w <= 0) return c;
    for (size_t i = 0; i < con.size(); i++) {
        if (con[i] == sin[i]) continue;
        const int x = (int)(i % (size_t)w), y = (int)(i / (size_t)w);
        c.x0 = c.x0 < 0 ? x : std::min(c.x0, x), c.x1 = std::max(c.x1, x);
        c.y0 = c.y0 < 0 ? y : std::min(c.y0, y), c.y1 = std::max(c.y1, y);
    }
    for (int y = c.y0; y >= 0 && y <= c.y1; y++)
        for (int x = c.x0; x <= c.x1; x++) c.pixeles.push_back(con[(size_t)y * (size_t)w + (size_t)x]);
    return c;
}

// A zoomed window that holds only the first part of a long beam: under a
// turned or oblique view the panel stands on the part of the beam the
// window shows, where it stands on a straight view of the same floor
// turned by hand.
TEST_F(VigaActual, PanelEnVistaGiradaComoEnLaPlantaGiradaAMano)
{
    const double a30 = M_PI / 6;
    struct caso_t {
        const char *vista;
        int16_t giro;
        double c, s;
        int16_t oblicua;
    } casos[] = {
        {"quarter turn", VISTA_GIRO_CUARTO, 1.0, 0.0, 0},
        {"turned 30 degrees", VISTA_GIRO_ANGULO, std::cos(a30), std::sin(a30), 0},
        {"oblique", VISTA_SIN_GIRO, 1.0, 0.0, 1},
    };
    const punto_t p = {0, 0}, q = {12, 4};
    mm_pon_vista_ampliada(1);
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.vista);
        esc_SetGiro(c.giro, c.c, c.s);
        esc_SetProyeccion(c.oblicua);
        punto_t vp = p, vq = q;
        esc_PuntoAVista(&vp);
        esc_PuntoAVista(&vq);
        // A window of the view about a quarter of the way along the beam;
        // the screen is given its corners in plan.
        const punto_t m = {vp.x + 0.25 * (vq.x - vp.x), vp.y + 0.25 * (vq.y - vp.y)};
        const punto_t O = {m.x - 1.5, m.y - 1.5}, E = {m.x + 1.5, m.y + 1.5};
        vista_t *vista = vista_crea();
        vista_pon_giro(vista, c.giro, c.c, c.s);
        vista_pon_oblicua(vista, c.oblicua);
        punto_t o = O, e = E;
        vista_vista_a_real(vista, O.x, O.y, &o.x, &o.y);
        vista_vista_a_real(vista, E.x, E.y, &e.x, &e.y);
        vista_libera(vista);
        // The zoomed drawing (of an empty floor) sets the visible window.
        planta_uni_t *vacia = planta();

        planta();
        viga_t *girada = viga(VPLANA, 0.30, {apoyo(APO_NADA, p.x, p.y), apoyo(APO_NADA, q.x, q.y)});
        planta_uni_t *plGirada = pl_;
        esc_CambiaVentanaPantalla(&o, &e);
        dp_dibuja_planta(NULL, vacia, PANTALLA);
        const punto_t vmin = s_ventana_min, vmax = s_ventana_max;
        const caja_panel_t enGirada = panel_en_pantalla(girada, plGirada);

        esc_SetGiro(VISTA_SIN_GIRO, 1.0, 0.0);
        esc_SetProyeccion(0);
        planta();
        viga_t *aMano = viga(VPLANA, 0.30, {apoyo(APO_NADA, vp.x, vp.y), apoyo(APO_NADA, vq.x, vq.y)});
        esc_CambiaVentanaPantalla(&O, &E);
        dp_dibuja_planta(NULL, vacia, PANTALLA);
        EXPECT_NEAR(s_ventana_min.x, vmin.x, 1e-9);
        EXPECT_NEAR(s_ventana_max.y, vmax.y, 1e-9);
        const caja_panel_t enAMano = panel_en_pantalla(aMano, pl_);

        ASSERT_GE(enAMano.x0, 0) << "no panel on the straight view";
        EXPECT_EQ(enGirada.x0, enAMano.x0);
        EXPECT_EQ(enGirada.y0, enAMano.y0);
        EXPECT_EQ(enGirada.x1, enAMano.x1);
        EXPECT_EQ(enGirada.y1, enAMano.y1);
        EXPECT_TRUE(enGirada.pixeles == enAMano.pixeles);
    }
    rf_borra_todos();
    esc_SetGiro(VISTA_SIN_GIRO, 1.0, 0.0);
    esc_SetProyeccion(0);
    mm_pon_vista_ampliada(0);
}

// A zoomed view of the first part of a beam, then the whole floor again
// (not zoomed): the panel stands where it stands on the whole view drawn
// afresh, not on the part the zoomed window showed, and it stands so
// before any drawing of the whole view too.
TEST_F(VigaActual, PanelTrasVolverDeUnaVistaAmpliada)
{
    const punto_t p = {0, 0}, q = {12, 4};
    planta_uni_t *vacia = planta();
    planta();
    viga_t *vi = viga(VPLANA, 0.30, {apoyo(APO_NADA, p.x, p.y), apoyo(APO_NADA, q.x, q.y)});
    planta_uni_t *pl = pl_;
    const punto_t todoMin = {-1, -1}, todoMax = {13, 5};
    esc_CambiaVentanaPantalla(&todoMin, &todoMax);
    dp_dibuja_planta(NULL, vacia, PANTALLA);
    const caja_panel_t fresco = panel_en_pantalla(vi, pl);
    ASSERT_GE(fresco.x0, 0) << "no panel on the whole view";

    const punto_t parteMin = {1.5, -0.5}, parteMax = {4.5, 2.5};   // a quarter of the way along
    mm_pon_vista_ampliada(1);
    esc_CambiaVentanaPantalla(&parteMin, &parteMax);
    dp_dibuja_planta(NULL, vacia, PANTALLA);
    const caja_panel_t ampliado = panel_en_pantalla(vi, pl);
    mm_pon_vista_ampliada(0);
    esc_CambiaVentanaPantalla(&todoMin, &todoMax);
    // straight after the view came back, nothing drawn yet
    const caja_panel_t sinDibujo = panel_en_pantalla(vi, pl);
    dp_dibuja_planta(NULL, vacia, PANTALLA);
    const caja_panel_t vuelta = panel_en_pantalla(vi, pl);
    for (const caja_panel_t *c : {&sinDibujo, &vuelta}) {
        EXPECT_EQ(c->x0, fresco.x0);
        EXPECT_EQ(c->y0, fresco.y0);
        EXPECT_EQ(c->x1, fresco.x1);
        EXPECT_EQ(c->y1, fresco.y1);
        EXPECT_TRUE(c->pixeles == fresco.pixeles);
    }
    EXPECT_GE(ampliado.x0, 0);
    rf_borra_todos();
}

}   // namespace

namespace {

// The beam type dialog on a lowered-block beam: its configuration button
// opens the lattice options, which take a new lowered-block width (cm,
// s_anchoNuevo) and are accepted; then the beam dialog is accepted.
const char *s_anchoNuevo = "32";
int16_t responde_celosias(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, nullptr);
    qitem it = dlg_GetItem(d, 17);
    dlg_SetTextoItem(d, it, s_anchoNuevo);
    it->func(d, it, nullptr);
    dlg_TerminaDlog(1);
    return 1;
}
int16_t responde_configura(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, nullptr);
    dsv_item(d, dlg_GetItem(d, 23), nullptr);
    dlg_TerminaDlog(1);
    return 1;
}

class VigaActualGrupos : public PruebaFpGrupos {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaFpGrupos::SetUp();
        prueba_instala_fuentes(unidad.actual());
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        vdef_calcula_recubrimientos();
        prueba_menus_a(zona, punto);
        va_reinicia();
        dlgpre_pon_observador(responde_celosias);
    }
    void TearDown() override
    {
        dlgpre_pon_observador(nullptr);
        va_reinicia();
        ctrlm_reinicia();
        opc_reinicia();
        ente_reinicia();
        dsv_libera_dialogo();
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();
        PruebaFpGrupos::TearDown();
    }
};

// The outline of a beam, corner by corner.
std::vector<double> contorno(const viga_t *vi)
{
    std::vector<double> c;
    for (uint16_t i = 0; i < vi->num_puntos_org; i++) c.insert(c.end(), {vi->puntos_org[i].x, vi->puntos_org[i].y});
    for (uint16_t i = 0; i < vi->num_puntos_ext; i++) c.insert(c.end(), {vi->puntos_ext[i].x, vi->puntos_ext[i].y});
    return c;
}

// A new lowered-block width from the dialog's lattice options: the flanged
// beam that groups 1 and 2 hold takes it in both groups, its outline laid
// again, and the option goes back to beam entry on group 2's floor, still
// current.  The same dialog with the width unchanged leaves the beams alone.
TEST_F(VigaActualGrupos, UnAnchoDeBovedillaNuevoRehaceLasVigasConAlasDeCadaGrupo)
{
    const double b0 = obra_ancho_bovedilla_rebajada(&vdefObra);
    ASSERT_GT(b0, 0.0);
    viga_t *vigas[3] = {nullptr, nullptr, nullptr};
    std::vector<double> antes[3];
    for (uint16_t g = 1; g <= 2; g++) {
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        ASSERT_NE(pl, nullptr);
        viga_t *vi = static_cast<viga_t *>(l_dato(l_primero(pl_vigas(pl))));
        ASSERT_NE(vi, nullptr);
        vi->secViga.tipoViga = VPLANA_BOVEDILLA;
        vi->secViga.hayAlaIzq = CIERTO;
        vi->secViga.alaIzq = b0;
        vigas[g] = vi;
        antes[g] = contorno(vi);
    }
    planta_uni_t *actual = ope_GrupoActual;   // group 2
    datosSeccionViga *sec = confgce_datos_viga_actual();
    sec->tipoViga = VPLANA_BOVEDILLA;
    sec->hayAlaIzq = CIERTO;
    sec->alaIzq = 0.0;   // the current beam keeps no flange width of its own
    qdlog d = dsv_prepara_dialogo(&vdefObra, sec, CIERTO);
    ASSERT_NE(d, nullptr);
    dsv_termina_dialogo();

    s_anchoNuevo = "32";
    dlg_SetFuncDlog(d, responde_configura);
    ctrlm_activa_opcion(0, 6, actual);
    EXPECT_EQ(va_opcion_viga_actual('0', 6, actual), 1);
    EXPECT_NEAR(obra_ancho_bovedilla_rebajada(&vdefObra), 0.32, 1e-9);
    EXPECT_EQ(ope_nGrupoActual, 2);
    EXPECT_EQ(ope_GrupoActual, actual);
    int m = 0, f = 0;
    ctrlm_opcion_actual(&m, &f);
    EXPECT_EQ(100 * m + f, 4);
    for (uint16_t g = 1; g <= 2; g++) {
        SCOPED_TRACE(g);
        EXPECT_NEAR(vigas[g]->secViga.alaIzq, 0.32, 1e-9);
        EXPECT_NE(contorno(vigas[g]), antes[g]);
    }
    // the second run kept the width: the outlines are those of the first
    for (uint16_t g = 1; g <= 2; g++) antes[g] = contorno(vigas[g]);
    s_anchoNuevo = "32";
    dlg_SetFuncDlog(d, responde_configura);
    EXPECT_EQ(va_opcion_viga_actual('0', 6, actual), 1);
    for (uint16_t g = 1; g <= 2; g++) EXPECT_EQ(contorno(vigas[g]), antes[g]);
}

}   // namespace
