// Tests of the job module's switches and of its column-entry catalog and
// resource file switched in and out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "obramsg.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkmsg.h"

class Obramsg : public PruebaArranque {
protected:
    void TearDown() override
    {
        // Leaves no catalog current, whatever the test selected, before the base class finishes.
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaArranque::TearDown();
    }
};

// The name returned belongs to the caller, so it is copied and freed. NULL becomes "<NULL>"
// because a std::string cannot be built from a null pointer.
static std::string catalogo_actual()
{
    char *n = msg_nombre_catalogo_actual();
    std::string r = n != NULL ? n : "<NULL>";
    if (n != NULL) cad_libera(n);
    return r;
}

// Each switch is read on its first call only, so each case uses its own.
TEST_F(Obramsg, InterruptorVacioCuentaYNoSeReleeTrasElPrimerUso)
{
    // A variable that is set but empty counts as on, and removing it later changes nothing because
    // the first answer is kept.
    setenv("AVISOS_BARRAS", "", 1);
    EXPECT_EQ(ep2_hay_avisos_barras(), CIERTO);
    unsetenv("AVISOS_BARRAS");
    EXPECT_EQ(ep2_hay_avisos_barras(), CIERTO);

    // The opposite case: the first read finds no variable, so setting it afterwards has no effect.
    // It needs an environment where PILPANT0 is not already defined.
    EXPECT_EQ(ep2_hay_pilpant0(), FALSO);
    setenv("PILPANT0", "1", 1);
    EXPECT_EQ(ep2_hay_pilpant0(), FALSO);
    unsetenv("PILPANT0");
}

TEST_F(Obramsg, ElCatalogoEntraYSaleDevolviendoElAnterior)
{
    // A known catalog is made current first, so that the restore has something to return to.
    msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    obramsg_activa_catalogo();
    EXPECT_EQ(catalogo_actual(), OBRAMSG_BASE);
    EXPECT_STREQ(msg_texto_actual(566), "Planta %d");
    obramsg_restaura_catalogo();
    EXPECT_EQ(catalogo_actual(), MSG_CATALOGO_ENTORNO);
    EXPECT_EQ(obramsg_catalogo_activo(), FALSO);

    // With no catalog current before, none is current after.
    msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
    obramsg_activa_catalogo();
    obramsg_restaura_catalogo();
    EXPECT_EQ(catalogo_actual(), "<NULL>");
}

TEST_F(Obramsg, TextoExpandeEnElCatalogoDeEntradaDePilares)
{
    msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    // Each number between # signs is replaced by that message of the column-entry catalog, and the
    // text between them is kept. The catalog is switched in only for the call, as the next check
    // shows.
    EXPECT_EQ(prueba_toma(obramsg_texto("#504#: #574#")), "Cimentacion: Viento");
    EXPECT_EQ(catalogo_actual(), MSG_CATALOGO_ENTORNO);

    // Already switched in: it expands there and stays in.
    obramsg_activa_catalogo();
    EXPECT_EQ(prueba_toma(obramsg_texto("#564#")), "Nivel de arranque");
    EXPECT_EQ(obramsg_catalogo_activo(), CIERTO);
    EXPECT_EQ(catalogo_actual(), OBRAMSG_BASE);
    obramsg_restaura_catalogo();
}

class ObramsgRegistro : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        conf_lee_internacional(NULL);
    }
    void TearDown() override
    {
        // The functions registered by a test are removed here so that later tests do not call
        // them.
        obra_registra_recursos(NULL, NULL);
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaRegistro::TearDown();
    }
};

TEST_F(ObramsgRegistro, ConmutacionesSinParejaSonFallosQueNoCambianNada)
{
    ignora_informes();
    // A restore with nothing switched in is reported and leaves the state alone. A second
    // activation is also reported and does not nest: one restore is enough to leave the catalog
    // out.
    obramsg_restaura_catalogo();
    EXPECT_EQ(informes("s_catalogo_activo"), 1);
    obramsg_activa_catalogo();
    obramsg_activa_catalogo();
    EXPECT_EQ(informes("!s_catalogo_activo"), 1);
    obramsg_restaura_catalogo();
    EXPECT_EQ(obramsg_catalogo_activo(), FALSO);

    // The resource file follows the same rule with its own flag: closing it unopened or opening it
    // twice gives one report each, and a single close ends it.
    obra_cierra_fich_res();
    EXPECT_EQ(informes("s_obra_CambioFichRes"), 1);
    EXPECT_EQ(obra_fich_res_abierto(), FALSO);
    obra_abre_fich_res();
    obra_abre_fich_res();
    EXPECT_EQ(informes("!s_obra_CambioFichRes"), 1);
    obra_cierra_fich_res();
    EXPECT_EQ(obra_fich_res_abierto(), FALSO);
}

static std::string s_abierto;
static int s_cierres;
// Records the base name and language as one text, so that a single comparison checks both
// arguments.
static void abre(const char *base, int16_t idioma) { s_abierto = std::string(base) + "/" + std::to_string(idioma); }
static void cierra(void) { s_cierres++; }

TEST_F(ObramsgRegistro, ElFicheroDeRecursosPasaPorElMotorDeDialogos)
{
    obra_registra_recursos(abre, cierra);
    // These statics outlive a test, so they are reset before the calls being measured.
    s_abierto.clear();
    s_cierres = 0;
    obra_abre_fich_res();
    EXPECT_EQ(obra_fich_res_abierto(), CIERTO);
    EXPECT_EQ(s_abierto, std::string(OBRAMSG_BASE) + "/" + std::to_string(Internacional.idioma));
    obra_cierra_fich_res();
    EXPECT_EQ(s_cierres, 1);
    EXPECT_EQ(obra_fich_res_abierto(), FALSO);
}
