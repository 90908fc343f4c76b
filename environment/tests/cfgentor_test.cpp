// Tests of the environment configuration: the buttons of missing actions
// are absent and the others close up, each button runs its action and the
// dialog comes back until it is closed.
#include "prueba_dialogo.h"

#include "cfgentor.h"
#include "dlgenvio.h"
#include "dlginfo.h"
#include "maildir.h"

namespace {

static BOOL sin_bloqueo() { return FALSO; }

static std::vector<int16_t> s_botones;   // buttons to press, one a run
static bool s_esperando = false;
static std::vector<bool> s_visibles;
static rect16_t s_rect1, s_rect2, s_rect3;
static std::vector<std::string> s_hecho;

static int16_t guion(qdlog d, qevt)
{
    if (s_visibles.empty()) {
        for (int16_t i = 0; i <= 7; i++) s_visibles.push_back(dlg_ItemVisible(dlg_GetItem(d, i)));
        s_rect1 = dlg_GetItem(d, 1)->ritem;
        s_rect2 = dlg_GetItem(d, 2)->ritem;
        s_rect3 = dlg_GetItem(d, 3)->ritem;
    }
    if (s_esperando || s_botones.empty()) return 1;
    qitem b = dlg_GetItem(d, s_botones.front());
    s_botones.erase(s_botones.begin());
    s_esperando = true;
    plat_rect_t r;
    plat_ventana_rect(b->hWControl, &r);
    plat_entrada_pausa(10);
    plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    return 1;
}

static void deshacer() { s_hecho.push_back("deshacer"), s_esperando = false; }
static void digitalizador(int16_t c) { s_hecho.push_back("digitalizador " + std::to_string(c)), s_esperando = false; }
static void planos() { s_hecho.push_back("planos"), s_esperando = false; }
static void detalles(char *b) { s_hecho.push_back(std::string("detalles ") + (b[0] == '\0' ? "vacio" : b)), s_esperando = false; }

class Configuracion : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        cfe_PonFuncionDialogo(guion);
        cfe_RegistraPlanosDetalles(nullptr, nullptr);
        s_botones.clear();
        s_esperando = false;
        s_visibles.clear();
        s_hecho.clear();
    }
    void TearDown() override
    {
        cfe_PonFuncionDialogo(nullptr);
        cfe_RegistraPlanosDetalles(nullptr, nullptr);
        PruebaDialogo::TearDown();
    }
};

TEST_F(Configuracion, SinAccionesFaltanSusBotones)
{
    s_botones = {0};   // close at once
    cfe_DlogConfiguracion(CFE_CENTRADO, CFE_CENTRADO, nullptr, nullptr, nullptr);
    ASSERT_EQ(s_visibles.size(), 8u);
    EXPECT_TRUE(s_visibles[1]);
    EXPECT_FALSE(s_visibles[2]);   // no pointing device action
    EXPECT_FALSE(s_visibles[5]);   // no undo action
    EXPECT_FALSE(s_visibles[6]);   // no plan and detail actions
    EXPECT_FALSE(s_visibles[7]);
    EXPECT_EQ(s_rect3.top, s_rect2.top);   // item 3 right under item 1, where item 2 was
    EXPECT_GT(s_rect3.top, s_rect1.top);
    EXPECT_EQ(s_rect1.right - s_rect1.left, s_rect3.right - s_rect3.left);   // equal widths
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
}

TEST_F(Configuracion, CadaBotonHaceLoSuyoHastaCerrar)
{
    cfe_RegistraPlanosDetalles(planos, detalles);
    s_botones = {5, 2, 6, 7, 0};
    cfe_DlogConfiguracion(CFE_CENTRADO, CFE_CENTRADO, nullptr, deshacer, digitalizador);
    ASSERT_EQ(s_visibles.size(), 8u);
    for (int16_t i = 0; i <= 7; i++) EXPECT_TRUE(s_visibles[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(s_hecho, (std::vector<std::string>{"deshacer", "digitalizador 1", "planos", "detalles vacio"}));
}

// The mail directory dialog opened from button 4: it adds recipients, then
// accepts or cancels.
static int s_anyadir = 0;
static int16_t s_fin = 1;
static qdlog s_correo = nullptr;
static int16_t guion_correo(qdlog d, qevt)
{
    if (d == s_correo || d->id != SMAIL_DIALOGO) return 1;
    s_correo = d;
    qitem mas = dlg_GetItem(d, 6);
    for (int i = 0; i < s_anyadir; i++) mas->func(d, mas, nullptr);
    s_esperando = false;
    dlg_TerminaDlog(s_fin);
    return 1;
}

TEST_F(Configuracion, DirectorioDeCorreoDesdeElBoton4)
{
    mldir_t *m = mldir_crea();
    mldir_pon_receptor(m, 0, "Uno");
    mldir_duplica_seleccion(m);
    mldir_pon_receptor(m, 1, "Dos");
    mldir_graba(m);
    mldir_libera(m);
    senv_PonFuncionDialogo(guion_correo);
    struct {
        const char *nombre;
        int anyadir;
        int16_t fin;
        uint32_t quedan;
    } casos[] = {
        {"aceptado sin cambios", 0, 1, 2},   // read once: not doubled
        {"uno anyadido y aceptado", 1, 1, 3},
        {"anyadidos y cancelado", 2, 0, 3},
    };
    for (const auto &c : casos) {
        s_anyadir = c.anyadir;
        s_fin = c.fin;
        s_correo = nullptr;
        s_botones = {4, 0};
        s_esperando = false;
        cfe_DlogConfiguracion(CFE_CENTRADO, CFE_CENTRADO, nullptr, nullptr, nullptr);
        EXPECT_NE(s_correo, nullptr) << c.nombre;
        m = mldir_crea();
        EXPECT_EQ(mldir_GetNumElementos(m), c.quedan) << c.nombre;
        mldir_libera(m);
    }
    senv_PonFuncionDialogo(nullptr);
}

}  // namespace
