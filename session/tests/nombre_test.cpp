// Tests of the session name: the check of names as a table, the closing
// check of the name dialog (missing folder, extension, the question before
// an existing file is replaced) and the dialog itself.
#include "prueba_sesion_fijo.h"

#include "dlginfo.h"
#include "sesnomb.h"

namespace {

class Nombre : public PruebaSesion {
protected:
    void SetUp() override
    {
        PruebaSesion::SetUp();
        unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/ENTORNO", 1);
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        PruebaSesion::TearDown();
    }
    std::string mensajes() const { return lee("usr/VELK/BRALDEN/MENSAJES.LST"); }
    void borra_mensajes() const { std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")); }
};

TEST_F(Nombre, TablaDeNombres)
{
    struct Caso {
        const char *nombre;
        int error;
        const char *mensaje;   // a piece of the message shown
    } casos[] = {
        {"/usr/VELK/BRALDEN/SESION1", 0, nullptr},
        {"SESION1", 0, nullptr},
        {"C:\\SES\\A_1", 0, nullptr},
        {"..\\A", 0, nullptr},
        {"...\\A", 1, "Unidad o car"},
        {"MI SESION", 1, "Unidad o car"},
        {"A//B", 2, "Dos separadores seguidos en la ruta A//B"},
        {"/usr/ABCDEFGH", 0, nullptr},          // eight characters after a separator
        {"/usr/ABCDEFGHI", 3, "de ocho caracteres"},
        {"ABCDEFGHI", 0, nullptr},              // the first component is counted from its second character
        {"ABCDEFGHIJ", 3, "de ocho caracteres"},
        {"AB:C", 0, nullptr},
        {"ABC:D", 1, "Unidad o car"},
        {"A..B", 1, "Unidad o car"},
        {"//A", 2, "Dos separadores"},
        {"SES.1", 0, nullptr},                  // a point is the closing check's business
        {"A*B", 1, "Unidad o car"},
    };
    for (const Caso &c : casos) {
        borra_mensajes();
        EXPECT_EQ(ses_NombreValido(c.nombre), c.error) << c.nombre;
        if (c.mensaje != nullptr) {
            EXPECT_NE(mensajes().find(c.mensaje), std::string::npos) << c.nombre << ": " << mensajes();
        } else {
            EXPECT_EQ(mensajes(), "") << c.nombre;
        }
    }
}

TEST_F(Nombre, ComprobacionAlCerrar)
{
    EXPECT_EQ(ses_CompruebaNombre("/usr/VELK/BRALDEN/SESION1"), 1);
    borra_mensajes();
    EXPECT_EQ(ses_CompruebaNombre("/usr/VELK/BRALDEN/SES.1"), 0);
    EXPECT_NE(mensajes().find("no lleva extensi"), std::string::npos);
    borra_mensajes();
    EXPECT_EQ(ses_CompruebaNombre("/usr/NOHAY/SESION1"), 0);
    EXPECT_NE(mensajes().find("No existe el directorio"), std::string::npos);
    EXPECT_EQ(ses_CompruebaNombre("/SESION1"), 1);   // a folder of nothing but the root is not checked
}

static BOOL sin_bloqueo() { return FALSO; }

// The keys that answer the next box, all sent at its first event.
static std::vector<uint16_t> s_teclas;
static int16_t responde(qdlog, qevt)
{
    for (uint16_t t : s_teclas) plat_entrada_tecla(t);
    s_teclas.clear();
    return 1;
}

TEST_F(Nombre, PreguntaAntesDeReemplazarUnFichero)
{
    plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    di_PonObservador(responde, nullptr);
    const std::string rel = "usr/VELK/BRALDEN/SESION1.log";
    struct Caso {
        std::vector<uint16_t> teclas;
        int cierra;
        bool queda;
    } casos[] = {
        {{PLAT_VK_ESCAPE}, 0, true},                // cancel: the dialog stays open
        {{PLAT_VK_TAB, PLAT_VK_RETURN}, 1, true},   // no: it closes and the recording goes on in the file
        {{PLAT_VK_RETURN}, 1, false},               // yes: the file goes
    };
    for (const Caso &c : casos) {
        escribe(rel, "[0000000000]T\t65\t\nF\n");
        s_teclas = c.teclas;
        EXPECT_EQ(ses_CompruebaNombre("/usr/VELK/BRALDEN/SESION1"), c.cierra);
        EXPECT_EQ(existe(rel), c.queda);
        if (c.queda) {
            EXPECT_EQ(lee(rel), "[0000000000]T\t65\t\nF\n");
        }
    }
}

// Clicks the dialog's button `s_boton` (0 accept, 1 cancel) at its first turn.
static int s_boton = 0;
static bool s_pulsado = false;
static int16_t pulsa(qdlog d, qevt)
{
    qitem b = dlg_GetItem(d, static_cast<int16_t>(s_boton));
    if (!s_pulsado && b != nullptr && b->hWControl != nullptr) {
        s_pulsado = true;
        plat_rect_t r;
        plat_ventana_rect(b->hWControl, &r);
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    }
    return 1;
}

TEST_F(Nombre, DialogoAceptaElNombrePropuestoOCancela)
{
    plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    ses_PonFuncionDialogoNombre(pulsa);
    char nombre[SES_TAM_NOMBRE] = "/usr/VELK/BRALDEN/SESION1";
    BOOL retardo = CIERTO;
    s_boton = 1;
    s_pulsado = false;
    EXPECT_EQ(ses_PideNombreSesion(nombre, &retardo), 0);
    EXPECT_STREQ(nombre, "/usr/VELK/BRALDEN/SESION1");
    EXPECT_EQ(retardo, CIERTO);
    s_boton = 0;
    s_pulsado = false;
    EXPECT_EQ(ses_PideNombreSesion(nombre, &retardo), 1);
    EXPECT_STREQ(nombre, "/usr/VELK/BRALDEN/SESION1.log");
    EXPECT_EQ(retardo, CIERTO);   // the check box showed the flag it was given
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);

    // from the keyboard (Ctrl+X): the control file names the session and its delay flag
    s_pulsado = false;
    ASSERT_EQ(ses_ComienzoSesion(NULL, datos_fijos), 1);
    EXPECT_EQ(control(), "GS/usr/VELK/BRALDEN/SESION1.log");   // the box starts unchecked
    EXPECT_EQ(ses_TipoSesion(), SES_GRABANDO);
    ses_FinSesion();
    EXPECT_FALSE(hay_control());
    ses_PonFuncionDialogoNombre(nullptr);
}

}  // namespace
