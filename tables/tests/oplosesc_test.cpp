// The reduce-minimum-ratio box: one check box or three, initialised from
// the flags; Accept writes back what changed, any other way out nothing.
// The boxes run on the headless window system and are answered by a script
// given each box when it first runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "oplosesc.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "recurgen.h"
#include "zonas.h"

namespace {

// The scripts capture locals of the running test by reference, so this must not be called once the
// test body has returned; TearDown empties it.
std::function<void(qdlog)> s_guion;
int s_cajas = 0;

// Installed by SetUp as the observer of the dialog engine. It stores the new handle before running
// the script, so a nested call for the same box does not run the script again.
int16_t responde(qdlog d, qevt)
{
    static qdlog ultima = nullptr;
    static int llamadas = 0;
    if (++llamadas > 20000) dlg_TerminaDlog(0);   // a box nobody answers
    if (d != ultima) {
        ultima = d;
        s_cajas++;
        if (s_guion) s_guion(d);
    }
    return 1;
}
plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}
BOOL sin_bloqueo() { return FALSO; }
// Runs before and after each test of the fixture, so that module state left by one box does not
// reach the next test.
void reinicia_motor()
{
    res_ReiniciaModulo();
    dlg_ReiniciaModulo();
    bucle_ReiniciaModulo();
    dlgevt_ReiniciaModulo();
    dx_Reinicia();
    bk_ReiniciaModulo();
    pal_ReiniciaModulo();
    fnt_ReiniciaModulo();
}

// Builds a new main window and dialog engine for each test. The order in SetUp matters: reset,
// register the window class, create the window, give it to the loop, then start dialogs, palette
// and resources.
class ReducirCuantia : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        // Internacional is shared by the whole program, so its language is kept here and put back
        // in TearDown.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        plat_ventana_reinicia();
        plat_pantalla_configura(1024, 768, 32);
        reinicia_motor();
        plat_clase_t c = {};
        c.nombre = "PruebaOplosesc";
        c.proc = proc_principal;
        plat_clase_registra(&c);
        plat_hwnd_t p = plat_ventana_crea(0, "PruebaOplosesc", "Principal",
                                          PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_VISIBLE, 0, 0, 1024, 768,
                                          nullptr, 0, nullptr);
        plat_rect_t cli;
        // The drawing size comes from the client area, which is smaller than the 1024 by 768
        // window because of caption and frame.
        plat_ventana_rect_cliente(p, &cli);
        bucle_SetVentanaPrincipal(p);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(1, nullptr);
        dlg_InicDialogos();
        pal_CreaCache();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        di_PonObservador(responde, nullptr);
        s_cajas = 0;
    }
    void TearDown() override
    {
        // Observer and script go first, so that nothing in the resets below can call into a
        // finished test.
        di_PonObservador(nullptr, nullptr);
        s_guion = nullptr;
        reinicia_motor();
        plat_ventana_reinicia();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }

private:
    decltype(Internacional.idioma) idioma_ = 1;
};

// The check boxes of a box, in order: label and state.
std::vector<std::pair<std::string, int>> casillas(qdlog d)
{
    std::vector<std::pair<std::string, int>> r;
    // Follows the linked list of items in the box. Bit 2 of flags is the tick; a missing label
    // becomes an empty text, since a std::string cannot be built from a null pointer.
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == _CajaChequeo) r.push_back({it->text != nullptr ? it->text : "", (it->flags & 2) ? 1 : 0});
    return r;
}

TEST_F(ReducirCuantia, UnaOTresCasillasYSusRespuestas)
{
    // How the script leaves the box: the OK command, the Cancel command or the Escape key.
    enum { ACEPTA, ANULA, CIERRA };
    struct {
        const char *nombre;
        bool tres;
        // With one box just the first flag is passed. The 7s stand in the other two places and
        // must come back unchanged.
        int32_t antes[3];
        std::vector<int> cambiar;   // boxes the user clicks
        int salida;
        // 1 only when the box was accepted with a change. In "una, cambiada" the flag goes from 1
        // to 0 and the call returns 1; the cancelled cases click too, yet return 0.
        short resultado;
        int32_t despues[3];
    } casos[] = {
        {"una, sin cambio", false, {1, 7, 7}, {}, ACEPTA, 0, {1, 7, 7}},
        {"una, cambiada", false, {1, 7, 7}, {0}, ACEPTA, 1, {0, 7, 7}},
        {"tres, sin cambio", true, {1, 0, 1}, {}, ACEPTA, 0, {1, 0, 1}},
        {"tres, abacos desmarcados", true, {1, 1, 1}, {1}, ACEPTA, 1, {1, 0, 1}},
        {"tres, dos cambios", true, {0, 1, 0}, {0, 2}, ACEPTA, 1, {1, 1, 1}},
        {"tres, cambio anulado", true, {1, 1, 1}, {1}, ANULA, 0, {1, 1, 1}},
        {"tres, cambio y caja cerrada", true, {1, 1, 1}, {0, 1}, CIERRA, 0, {1, 1, 1}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        int32_t f[3] = {c.antes[0], c.antes[1], c.antes[2]};
        std::vector<std::pair<std::string, int>> vistas;
        s_cajas = 0;
        // Runs inside the call to oplosesc_ReducirCuantia below. The boxes are copied to vistas
        // before the clicks, so vistas holds the state the user first sees.
        s_guion = [&](qdlog d) {
            vistas = casillas(d);
            std::vector<qitem> cajas;
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                if (it->tipo == _CajaChequeo) cajas.push_back(it);
            // A click is played by flipping the tick bit directly; at() throws if a case names a
            // box that is not there.
            for (int k : c.cambiar) cajas.at(k)->flags ^= 2;
            if (c.salida == ACEPTA) plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
            else if (c.salida == ANULA) plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
            else plat_entrada_tecla(PLAT_VK_ESCAPE);
        };
        const short r = c.tres ? oplosesc_ReducirCuantia(&f[0], &f[1], &f[2]) : oplosesc_ReducirCuantia(&f[0], NULL, NULL);
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(s_cajas, 1);
        // ASSERT, because the labels below are read by index and a shorter list must stop the
        // test.
        ASSERT_EQ(vistas.size(), c.tres ? 3u : 1u);
        EXPECT_EQ(vistas[0].first, "Losas");
        if (c.tres) {
            EXPECT_EQ(vistas[1].first, "Abacos");
            EXPECT_EQ(vistas[2].first, "Nervios");
        }
        for (size_t k = 0; k < vistas.size(); k++) EXPECT_EQ(vistas[k].second, c.antes[k]) << k;
        for (int k = 0; k < 3; k++) EXPECT_EQ(f[k], c.despues[k]) << k;
    }
    EXPECT_EQ(registro(), "");
}

// The last two pointers must be both given or both null, and the first must not be null. Either
// breach is reported and returns 0.
TEST_F(ReducirCuantia, LosDeAbacosYNerviosVanJuntos)
{
    int32_t l = 1, a = 1;
    s_guion = [&](qdlog d) {
        EXPECT_EQ(casillas(d).size(), 1u);
        plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
    };
    // One report for each of the two calls below.
    ignora_informes(2);
    EXPECT_EQ(oplosesc_ReducirCuantia(&l, &a, NULL), 0);
    EXPECT_EQ(informes("(abacos == NULL) == (nervios == NULL)"), 1);
    EXPECT_EQ(oplosesc_ReducirCuantia(NULL, NULL, NULL), 0);
    EXPECT_EQ(informes("(losas) != NULL"), 1);
}

}  // namespace
