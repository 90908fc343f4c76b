// Template options: a new set under the name of an existing file asks
// first, flags edited in the dialogs' cells are written to the set at once,
// the removal question, and the texts of the move-and-scale fields.
#include <filesystem>

#include "dlginfo.h"
#include "dxccapt.h"
#include "dxcop.h"
#include "dxcopcap.h"
#include "dxflgrup.h"
#include "prueba_dialogo.h"
#include "prueba_plantillas.h"

namespace {

// Boxes answered one key each, the texts kept.
static std::vector<uint16_t> s_teclas;
// The message of each box in order of appearance. Its size also tells how many questions were
// asked.
static std::vector<std::string> s_cajas;
// The last dialog answered. Tests clear it before expecting another box, since a new dialog may
// get the address of the old one and would then go unanswered.
static qdlog s_ultima = nullptr;
// Dialog observer that answers each new box with one key. It is called for many events of the same
// dialog, so the comparison with s_ultima keeps it from queuing a key per event. With s_teclas
// empty the answer is Return.
static int16_t responde(qdlog d, qevt)
{
    if (d != s_ultima) {
        s_ultima = d;
        const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
        s_cajas.push_back(t != nullptr ? t : "");
        plat_entrada_tecla(s_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : s_teclas.front());
        if (!s_teclas.empty()) s_teclas.erase(s_teclas.begin());
    }
    return 1;
}
static BOOL sin_bloqueo() { return FALSO; }

class Opciones : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        di_PonObservador(responde, nullptr);
        s_cajas.clear();
        s_teclas.clear();
        s_ultima = nullptr;
        dxc_inicia(CIERTO);
    }
    // The confirmation hook is cleared because one test installs it, and a later one counts on
    // removals going ahead without a question.
    void TearDown() override
    {
        dxc_termina();
        dxc_pon_gancho_confirma(nullptr);
        di_PonObservador(nullptr, nullptr);
        PruebaDialogo::TearDown();
    }
    // The test drive takes paths relative to its root, so the leading slash is cut: "/usr/VELK/X"
    // becomes "usr/VELK/X".
    std::string sistema(const char *ruta) { return unidad.en(std::string(ruta).substr(1)); }
};

TEST_F(Opciones, NuevoJuegoSobreUnFicheroExistentePregunta)
{
    // The contents are no template set at all: the question depends on the file being there, not
    // on what it holds.
    UnidadPrueba::escribe(sistema("/usr/VELK/VIEJO.DXC"), "contenido");
    s_teclas = {PLAT_VK_ESCAPE};   // no
    dxc_nuevo_juego("\\usr\\VELK\\VIEJO.DXC");
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("Ya existe el juego de plantillas VIEJO.DXC"), std::string::npos) << s_cajas[0];
    EXPECT_EQ(UnidadPrueba::lee(sistema("/usr/VELK/VIEJO.DXC")), "contenido");
    // Refusing must also leave the templates switched off; they go on only when the set is really
    // created.
    EXPECT_EQ(plantillasDXF, 0);
    s_ultima = nullptr;
    s_teclas = {PLAT_VK_RETURN};   // yes
    dxc_nuevo_juego("\\usr\\VELK\\VIEJO.DXC");
    // 702 bytes is an empty set, so the old contents are gone.
    EXPECT_EQ(std::filesystem::file_size(sistema("/usr/VELK/VIEJO.DXC")), 702u);
    EXPECT_EQ(plantillasDXF, 1);
    dxc_nuevo_juego("\\usr\\VELK\\NUEVO.DXC");   // no file: no question
    EXPECT_EQ(s_cajas.size(), 2u);
}

TEST_F(Opciones, LosCambiosDeLasCeldasSeGrabanEnElJuego)
{
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    anyade_dibujo({L(0, 0, 1, 1)}, 0, 0, 1, 1);
    EXPECT_TRUE(dxc_pon_visible_dibujo(0, 0));
    // The third argument is the field's byte offset in the layer entry: 96 is the colour and 100
    // the texts flag, as the values read back below show.
    EXPECT_TRUE(dxc_pon_capa(0, 0, 96, 5));
    EXPECT_TRUE(dxc_pon_capa(0, 0, 100, 0));
    ASSERT_TRUE(dxc_abre_juego(PRUEBA_JUEGO));   // read again from the file
    dxc_fichero_t *f = dxc_fichero(0, FALSO);
    EXPECT_EQ(f->visible, 0);
    dxc_capa_t *c = dxc_capa(f, 0, FALSO);
    EXPECT_EQ(c->color, 5);
    EXPECT_EQ(c->textos, 0);
    // Hiding the drawing leaves the visibility of its layers alone.
    EXPECT_EQ(c->visible, 1);
    dxc_suelta(c);
    dxc_suelta(f);
}

TEST_F(Opciones, QuitarUnDibujoPreguntaAntes)
{
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    anyade_dibujo({L(0, 0, 1, 1)}, 0, 0, 1, 1);
    // Installs the question. Without this call dxc_quita_fichero removes at once.
    dxc_pon_confirmaciones();
    s_teclas = {PLAT_VK_ESCAPE};
    EXPECT_FALSE(dxc_quita_fichero(0));
    EXPECT_EQ(dxc_num_ficheros(), 1);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("Se va a quitar el dibujo DIBUJO"), std::string::npos) << s_cajas[0];
    s_ultima = nullptr;
    s_teclas = {PLAT_VK_RETURN};
    EXPECT_TRUE(dxc_quita_fichero(0));
    EXPECT_EQ(dxc_num_ficheros(), 0);
}

TEST_F(Opciones, TextosDeLosCamposDeMoverYEscalar)
{
    // The texts are right-aligned in eight characters. A scale that is zero or negative is shown
    // as 1, while a displacement of -3 is kept.
    struct { double v; BOOL escala; const char *texto; } casos[] = {
        {-3, CIERTO, "       1"}, {0, CIERTO, "       1"}, {2.5, CIERTO, "     2.5"}, {-3, FALSO, "      -3"},
        {1e300, FALSO, "  1e+300"},
    };
    for (const auto &c : casos) {
        char t[32];
        dxc_texto_valor(t, sizeof t, c.v, c.escala);
        EXPECT_STREQ(t, c.texto) << c.v;
    }
}

TEST_F(Opciones, SinDibujosNiCapturaPropiaNoHayDialogo)
{
    dxc_opciones_captura();
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    EXPECT_FALSE(dxc_hay_capturas());
    dxc_captura_aplicacion(CIERTO);
    EXPECT_TRUE(dxc_hay_capturas());
    // The flag is global and outlives the test, so it is put back.
    dxc_captura_aplicacion(FALSO);
}

TEST_F(Opciones, ElDialogoDeCapturasEligeElTipo)
{
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    anyade_dibujo({L(0, 0, 1, 1)}, 0, 0, 1, 1);
    dxc_reinicia_capturas();
    EXPECT_EQ(dxc_tipo_captura(), 0);
    // The keys are queued before the call because dxc_opciones_captura returns only when its
    // dialog has closed. The pause lets the dialog open first.
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('E', PLAT_MOD_ALT);   // "_Extremo"
    dxc_opciones_captura();
    EXPECT_EQ(dxc_tipo_captura(), 4);
    dxc_pon_capturas_activas(CIERTO);
    plat_entrada_pausa(500);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    dxc_opciones_captura();
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    dxc_reinicia_capturas();
}

TEST_F(Opciones, MoverYEscalarDesdeSuDialogo)
{
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    anyade_dibujo({L(1, 1, 3, 2)}, 1, 1, 3, 2);
    plat_entrada_pausa(500);
    // The fields are, in order, the displacement in x, in y, and the scale. Backspace removes the
    // initial value before typing.
    for (const char *t : {"10", "5", "-3"}) {
        plat_entrada_tecla(PLAT_VK_BACK);
        plat_entrada_escribe(t);
        plat_entrada_tecla(PLAT_VK_TAB);
    }
    plat_entrada_tecla_con('A', PLAT_MOD_ALT);   // "_Aceptar"
    dxc_mueve_plantilla();
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    dxc_fichero_t *f = dxc_fichero(0, FALSO);
    EXPECT_EQ(f->xmin, 11);   // moved by (10, 5); the scale -3 became 1
    EXPECT_EQ(f->ymin, 6);
    // 3 + 10 = 13 shows that the width of 2 was kept, so the scale of -3 had no effect.
    EXPECT_EQ(f->xmax, 13);
    dxc_suelta(f);
}

TEST_F(Opciones, GestionDeDibujosQuitaYMuestraCapas)
{
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    anyade_dibujo({L(0, 0, 1, 1)}, 0, 0, 1, 1);
    anyade_dibujo({L(0, 0, 2, 2)}, 0, 0, 2, 2);
    // The dialog opens only while templates are shown; the second half of the test turns this off.
    plantillasDXF = 1;
    // One queue serves both nested dialogs, so the order matters: open the layers, close them,
    // remove, close the drawings. Each pause gives the next dialog time to take the focus.
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('C', PLAT_MOD_ALT);   // "_Capas" of the first drawing
    plat_entrada_pausa(500);
    plat_entrada_tecla(PLAT_VK_ESCAPE);          // the layers closed
    plat_entrada_pausa(500);
    plat_entrada_tecla_con('Q', PLAT_MOD_ALT);   // "_Quitar"
    plat_entrada_pausa(500);
    plat_entrada_tecla(PLAT_VK_ESCAPE);          // the drawings closed
    dxc_gestiona_plantillas();
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    EXPECT_EQ(dxc_num_ficheros(), 1);            // no question installed: removed
    plantillasDXF = 0;
    dxc_gestiona_plantillas();                   // templates hidden: nothing
    EXPECT_EQ(dxc_num_ficheros(), 1);
}

}   // namespace
