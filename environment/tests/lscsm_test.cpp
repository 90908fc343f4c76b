// Editing a view's annotations from the status line, on the running
// environment with the annotation services registered in its table (the
// annotation menu among them): start and end of editing with the modified
// flag, the annotation button and its entry mode (also while another mode
// of the status line holds it), the events fed to the library's own menu,
// whose first question is the defaults dialog and whose operations open
// the environment's annotation dialogs, drawing and extents, and the
// detail library's questions.
#include "prueba_entorno.h"
#include "prueba_anotac.h"

#include <cmath>
#include <filesystem>

#include "escalas.h"

#include "lscsm.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "vplan.h"

namespace {

// Boxes and dialogs answered with the next key of s_teclas (Escape when
// none is queued), their texts kept; the menu's defaults dialogs counted.
static std::vector<uint16_t> s_teclas;
static std::string s_textos;
static qdlog s_ultima = nullptr;
static int s_dialogos = 0;
static int16_t responde(qdlog d, qevt)
{
    if (d == s_ultima) return 1;
    s_ultima = d;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->text != nullptr) s_textos += std::string(it->text) + "|";
    uint16_t t = PLAT_VK_ESCAPE;
    if (!s_teclas.empty()) {
        t = s_teclas.front();
        s_teclas.erase(s_teclas.begin());
    }
    plat_entrada_tecla(t);
    return 1;
}
// The defaults dialog: accepted ("_Aceptar") when s_acepta says so.
static bool s_acepta = false;
static int16_t s_idDialogo = 0;   // the last one's resource number
static int16_t responde_defecto(qdlog d, qevt e)
{
    if (d == s_ultima) return 1;
    s_dialogos++;
    s_idDialogo = d->id;
    if (!s_acepta) return responde(d, e);
    s_ultima = d;
    s_acepta = false;
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);
    return 1;
}

static int s_preparadas = 0;
static int16_t s_prepara_cambia = 0;
static cosmetica_t *s_preparada = nullptr;

static void prepara(cosmetica_t *c, int16_t *cambiada)
{
    s_preparadas++;
    s_preparada = c;
    *cambiada = s_prepara_cambia;
}

class Anotaciones : public PruebaEntorno {
protected:
    cosmetica_t *vista = nullptr;

    // A detail's plot file in the language's detail folder, made or removed.
    static void detalle(const char *nombre, bool existe)
    {
        char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
        vplan_nombre_detalle(nombre, ruta);
        vdir_ruta_sistema(ruta, sistema);
        std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
        if (existe) UnidadPrueba::escribe(sistema, std::string(1, '\xFF'));
        else std::filesystem::remove(sistema);
    }

    void SetUp() override
    {
        PruebaEntorno::SetUp();
        fcsm::reinicia();
        fcsm::registra();
        // a line (0, 0)-(10, 5) and a detail whose file is there
        vista = fcsm::nueva({CSM_LINEA, CSM_DETALLE});
        detalle(fcsm::DETALLE, true);
        s_preparadas = 0;
        s_prepara_cambia = 0;
        s_preparada = nullptr;
        entx_ganchos_t g = {};
        g.ls_evento_csm = ls_evento_csm_entorno;
        g.ls_boton_csm = ls_boton_csm;
        g.ls_editando_csm = ls_editando_csm;
        g.ls_actualiza_detalles_csm = ls_actualiza_detalles_edicion_csm;
        g.ls_libera_csm = ls_libera_csm;
        entx_registra(&g);
        arranca();
        ls_registra_edicion_csm(prepara);
        s_teclas.clear();
        s_textos.clear();
        s_ultima = nullptr;
        s_dialogos = 0;
        s_acepta = false;
        di_PonObservador(responde, nullptr);
        dgcsm_PonFuncionDialogo(responde_defecto);   // the menu's defaults dialog
    }
    void TearDown() override
    {
        if (ls_editando_csm()) ls_termina_edicion_csm(vista, nullptr);
        ls_libera_csm();
        dgcsm_PonFuncionDialogo(nullptr);
        PruebaEntorno::TearDown();
        fcsm::reinicia();
        csm_registra_servicios(nullptr);
    }
    // The menu's first event: its defaults dialog, accepted ("_Aceptar")
    // or cancelled; the kind's new operation then runs, or the menu ends.
    int primer_evento(bool acepta)
    {
        s_acepta = acepta;
        s_ultima = nullptr;
        return ls_evento_csm('x');
    }
};

TEST_F(Anotaciones, ComienzoYFinConLaMarcaDeModificada)
{
    EXPECT_FALSE(ls_editando_csm());
    struct {
        int16_t preparaCambia;
        bool marca;
        int16_t esperada;
    } casos[] = {
        {0, false, 0},
        {1, false, 1},   // prepara changed it: modified though the user did nothing
        {0, true, 1},
    };
    for (const auto &c : casos) {
        s_prepara_cambia = c.preparaCambia;
        ls_comienza_edicion_csm(vista);
        EXPECT_TRUE(ls_editando_csm());
        EXPECT_EQ(ls_datos_csm(), vista);
        EXPECT_EQ(s_preparada, vista);
        if (c.marca) ls_marca_modificada_csm();
        int16_t modificada = -1;
        ls_termina_edicion_csm(vista, &modificada);
        EXPECT_EQ(modificada, c.esperada) << c.preparaCambia << c.marca;
        EXPECT_FALSE(ls_editando_csm());
    }
    EXPECT_EQ(s_preparadas, 3);
    ls_comprueba_fin_csm();
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    // the flag is cleared when editing starts again
    ls_comienza_edicion_csm(vista);
    int16_t modificada = -1;
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_EQ(modificada, 0);
}

TEST_F(Anotaciones, ElBotonSinVistaEditadaNoHaceNada)
{
    ls_boton_csm();
    EXPECT_FALSE(ls_entrada_csm_activa());
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    EXPECT_TRUE(ls_entrando_csm());
    EXPECT_TRUE(ls_csm_visibles());
    EXPECT_EQ(primer_evento(true), 0);
    EXPECT_EQ(s_dialogos, 1);
    EXPECT_TRUE(ls_entrada_csm_activa());   // the kind's new operation runs
    ls_boton_csm();   // off again: the cancel ends the menu
    EXPECT_FALSE(ls_entrada_csm_activa());
    EXPECT_EQ(s_dialogos, 1);
    ls_boton_csm();   // on again: the menu starts anew with its defaults
    EXPECT_EQ(primer_evento(false), -1);
    EXPECT_EQ(s_dialogos, 2);
}

TEST_F(Anotaciones, TerminarLaEdicionSaleDeLaEntrada)
{
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    ASSERT_TRUE(ls_entrando_csm());
    EXPECT_EQ(primer_evento(true), 0);   // the menu started
    int16_t modificada = -1;
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_FALSE(ls_entrada_csm_activa());
    EXPECT_EQ(modificada, 1);   // the defaults accepted
    // the cancel ended the menu: it starts anew with its defaults
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    EXPECT_EQ(primer_evento(false), -1);
    EXPECT_EQ(s_dialogos, 2);
}

TEST_F(Anotaciones, ElReceptorQueTerminaSacaDeLaEntradaUnaSolaVez)
{
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    EXPECT_EQ(primer_evento(false), -1);   // its defaults cancelled: the menu ends
    EXPECT_FALSE(ls_entrada_csm_activa());
    EXPECT_EQ(s_dialogos, 1);              // left without a second cancel
    s_ultima = nullptr;
    EXPECT_EQ(ls_evento_csm('x'), 0);      // outside the mode nothing is fed
    EXPECT_EQ(s_dialogos, 1);
}

// The answers of the running menu: a key it does not take is nothing; the
// cancel ends it.
TEST_F(Anotaciones, EventosYRespuestasDelMenu)
{
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    ASSERT_EQ(primer_evento(true), 0);
    EXPECT_EQ(ls_opcion_csm(vplan_salida_actual(), 'x', vista), 0);
    EXPECT_EQ(ls_opcion_csm(vplan_salida_actual(), -1, vista), -1);
    EXPECT_EQ(s_dialogos, 1);
    ls_entrada_csm_off();   // as the status line leaves the entry on that answer
}

TEST_F(Anotaciones, LaEntradaQuedaEnSuspensoBajoOtroModo)
{
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    ls_origen_on();
    EXPECT_TRUE(ls_entrada_csm_activa());
    EXPECT_FALSE(ls_entrando_csm());
    plat_entrada_tecla('Q');
    pasa();   // the main loop keeps the events from the menu: no defaults dialog
    EXPECT_EQ(s_dialogos, 0);
    ls_boton_csm();   // the button waits for the other mode to end
    EXPECT_TRUE(ls_entrada_csm_activa());
    ls_origen_off();
    EXPECT_TRUE(ls_entrando_csm());
    s_acepta = true;
    plat_entrada_tecla('Q');
    pasa();   // back in the mode: the main loop feeds the menu, which asks its defaults
    EXPECT_EQ(s_dialogos, 1);
    EXPECT_TRUE(ls_entrada_csm_activa());
    ls_boton_csm();
    EXPECT_FALSE(ls_entrada_csm_activa());
    EXPECT_EQ(s_dialogos, 1);
}

TEST_F(Anotaciones, DibujoYLimitesSoloConAnotacionesVisibles)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ls_dibuja_csm(vplan_salida_actual());
    EXPECT_EQ(ls_limites_csm(vplan_salida_actual(), &x1, &y1, &x2, &y2, 1), 0);   // nothing edited
    ls_comienza_edicion_csm(vista);
    ls_csm_visibles_off();
    ls_dibuja_csm(vplan_salida_actual());
    EXPECT_EQ(fcsm::estado().dibujos, 0);
    EXPECT_EQ(ls_limites_csm(vplan_salida_actual(), &x1, &y1, &x2, &y2, 1), 0);
    ls_csm_visibles_on();
    const int alMostrar = fcsm::estado().dibujos;   // shown: the status line's hook may draw them at once
    EXPECT_LE(alMostrar, 1);
    EXPECT_EQ(ls_limites_csm(vplan_salida_actual(), &x1, &y1, &x2, &y2, 1), 1);
    EXPECT_DOUBLE_EQ(x1, -1.0);
    EXPECT_DOUBLE_EQ(y2, 6.0);
    ls_dibuja_csm(vplan_salida_actual());
    int16_t modificada = -1;
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_EQ(modificada, 0);
    detalle(fcsm::DETALLE, false);   // a drawing that drops the detail changes the record
    ls_comienza_edicion_csm(vista);
    ls_dibuja_csm(vplan_salida_actual());
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_EQ(modificada, 1);
    EXPECT_EQ(fcsm::estado().dibujos, alMostrar + 2);
}

TEST_F(Anotaciones, DetalleEnUsoYDetallesCambiados)
{
    // nothing edited: every detail may go, and nothing is checked
    EXPECT_EQ(ls_biblio_detalle_en_uso("VIGA"), 0);
    EXPECT_EQ(ls_biblio_actualiza(), 0);
    EXPECT_EQ(fcsm::estado().revisiones, 0);
    ls_comienza_edicion_csm(vista);
    EXPECT_EQ(ls_detalle_usado_csm("viga"), 1);
    EXPECT_EQ(ls_detalle_usado_csm("pilar"), 0);
    s_teclas = {PLAT_VK_RETURN};
    EXPECT_EQ(ls_biblio_detalle_en_uso("viga"), 1);
    EXPECT_NE(s_textos, "");   // the box "#1879#" was shown
    s_textos.clear();
    EXPECT_EQ(ls_biblio_detalle_en_uso("pilar"), 0);
    EXPECT_EQ(s_textos, "");   // no box for a detail not in use
    // a check that drops nothing leaves the record unmodified, one that does marks it
    EXPECT_EQ(ls_biblio_actualiza(), 0);
    detalle(fcsm::DETALLE, false);
    EXPECT_EQ(ls_biblio_actualiza(), 1);
    EXPECT_EQ(csm_usa_detalle(vista, "VIGA"), 0);
    csm_anyade_detalle({0, 0}, {1, 0}, "/LOSA.FPL", 1, vista);   // a detail whose file is not there
    EXPECT_EQ(ls_biblio_actualiza(), 1);   // still told when the record was already modified
    EXPECT_EQ(fcsm::estado().revisiones, 3);
    int16_t modificada = -1;
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_EQ(modificada, 1);
    // another record checked while none is edited is not marked
    ls_actualiza_detalles_csm(vista);
    EXPECT_EQ(fcsm::estado().revisiones, 4);
}

// The menu the environment made is the annotation library's own, with the
// environment's annotation dialogs: with the edit operation of lines as
// the record's default, a click on the line opens the line's dialog.
TEST_F(Anotaciones, ElMenuEditaLaLineaPulsadaConElDialogoDelEntorno)
{
    ls_comienza_edicion_csm(vista);
    csm_pon_tipo_y_opcion(&vista->defecto, CSM_LINEA, 2);
    ls_boton_csm();
    ASSERT_EQ(primer_evento(true), 0);
    EXPECT_EQ(s_dialogos, 1);
    double x = 2.0, y = 1.0;   // on the line (0, 0)-(10, 5)
    esc_PuntoAPixels(&x, &y);
    s_ultima = nullptr;
    clic((int)std::lround(x), d_YSIZE() - 1 - (int)std::lround(y));
    EXPECT_EQ(s_dialogos, 2);
    EXPECT_EQ(s_idDialogo, 551);   // the line's dialog, cancelled
    ls_boton_csm();
    EXPECT_FALSE(ls_entrada_csm_activa());
}

// The menu's defaults: cancelled, the view is left unmarked and the menu
// ends; accepted, they mark the view.
TEST_F(Anotaciones, LosValoresPorDefectoAceptadosMarcanLaVista)
{
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    vista->defecto.tipo = CSM_TEXTO_PUNTO;
    EXPECT_EQ(primer_evento(false), -1);
    int16_t modificada = -1;
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_EQ(modificada, 0);
    ls_comienza_edicion_csm(vista);
    ls_boton_csm();
    EXPECT_EQ(primer_evento(true), 0);
    EXPECT_EQ(s_dialogos, 2);
    EXPECT_EQ(vista->defecto.tipo, CSM_TEXTO_PUNTO);
    ls_termina_edicion_csm(vista, &modificada);
    EXPECT_EQ(modificada, 1);
}

}   // namespace
