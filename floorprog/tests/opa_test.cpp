// Tests of the job options row: the groups offered by concrete code, the
// box offered again while the pointer stays over the drawing zone, the row
// ending after a cancel, the slab-panel groups' dialogs on the job's
// options with the question whether they become the code's defaults, and
// the beam reinforcement groups opening their dialogs (cancelled, nothing
// changed), and group 14 opening the slab options page.
#include "dopj.h"
#include "opa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cajas_dialogo.h"
#include "cuanmin.h"
#include "dgmomin.h"
#include "entestad.h"
#include "genusfon.h"
#include "obra.h"
#include "opccalc.h"
#include "opcpanyo.h"
#include "critdisp.h"
#include "../../dialog/tests/prueba_guion.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

int16_t s_zona = ENTE_ZONA_DIBUJO;
int16_t zona() { return s_zona; }
std::vector<int16_t> s_respuestas;
std::vector<int16_t> s_ofrecidas;
int16_t caja(const char *, int16_t n, const char *[])
{
    s_ofrecidas.push_back(n);
    if (s_respuestas.empty()) return 0;
    const int16_t r = s_respuestas.front();
    s_respuestas.erase(s_respuestas.begin());
    if (s_respuestas.empty()) s_zona = ENTE_ZONA_MENU;   // the pointer leaves after the last dialog
    return r;
}

// The dialogs shown, by record number (the steps note the group's dialog,
// the boxes after it note themselves and are answered as cajas_dialogo
// answers them).
std::vector<int16_t> s_dialogos;
int16_t registra(qdlog d, qevt e)
{
    s_dialogos.push_back(d->id);
    return cajas_responde(d, e);
}
void anota() { s_dialogos.push_back(dlg_GetDlogPtr()->id); }
// Steps: the dialog noted and, when given, a text typed into item 2; then
// the dialog ended as its accept or its cancel button ends it.
std::vector<GuionPrueba::paso_t> pasos(const char *tecleado, bool acepta)
{
    std::string t = tecleado != nullptr ? tecleado : "";
    return {[t] {
                anota();
                if (!t.empty()) dlg_SetTextoItem(dlg_GetDlogPtr(), dlg_GetItem(dlg_GetDlogPtr(), 2), t.c_str());
            },
            [acepta] { dlg_TerminaDlog(acepta ? 1 : 0); },
            // steps that do nothing, so that the question after the dialog is
            // answered by its key and not cancelled by the script
            [] {}, [] {}, [] {}};
}

void borra_defectos(int norma)
{
    char *f = opcpanyo_nombre_fichero(norma);
    vdir_borra_fichero(f);
    cad_libera(f);
}

class Opciones : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        // the plot fonts the build made: the minimum moments' pictures measure their texts
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(registra, nullptr);
        s_dialogos.clear();
        vdefObra.normaHorm = 1;
        borra_defectos(1);
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        ente_registra(&sh);
        opa_pon_caja(caja);
        s_zona = ENTE_ZONA_DIBUJO;
        s_respuestas.clear();
        s_ofrecidas.clear();
    }
    void TearDown() override
    {
        borra_defectos(1);
        guion_.quita();
        opa_pon_caja(NULL);
        ente_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    GuionPrueba guion_;
    static opcPanyos_t *opciones() { return vdefObra.datosRes.opcPanyos; }
    // The script runs only while a group's dialog is opened through it: when
    // its steps run out it cancels whatever dialog is up at its next tick,
    // and left running it would cancel a later box before the recorder
    // saw it.
    void abre(int16_t g, std::vector<GuionPrueba::paso_t> p)
    {
        guion_.instala(bucle_GetVentanaPrincipal());
        for (auto &x : p) guion_.paso(std::move(x));
        opa_abre_grupo(g, &vdefObra, planta());
        // nothing left over for the next run
        guion_.quita();
        plat_entrada_vacia();
    }
};

// One value of a group's dialog: the record it opens, the field its first
// edit item sets.
struct grupo_t {
    int16_t grupo, dialogo;
    std::function<double &(opcPanyos_t *)> campo;
};
const grupo_t s_grupos[] = {
    {1, CUANMIN_DIALOGO, [](opcPanyos_t *o) -> double & { return o->cuantias_minimas_negativos_forjado[0]; }},
    {2, CUANMIN_DIALOGO_ALVEOPLACA,
     [](opcPanyos_t *o) -> double & { return o->cuantias_minimas_negativos_forjado_alveoplacas; }},
    {3, FORUSUAL_DIALOGO,
     [](opcPanyos_t *o) -> double & { return o->coefs_armados_en_forjados_usuales[0].coef_Canto_de_TramoExterior; }},
    {4, FORUSUAL_DIALOGO,
     [](opcPanyos_t *o) -> double & { return o->coefs_armados_en_forjados_usuales[1].coef_Canto_de_TramoExterior; }},
};

TEST_F(Opciones, AceptarCambiaLaObraYLaPreguntaGrabaLosDefectos)
{
    for (const grupo_t &g : s_grupos) {
        for (const bool si : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "grupo " << g.grupo << (si ? " si" : " no"));
            borra_defectos(1);
            opcPanyos_t *antes = opcpanyo_lee(1);
            const double previo = g.campo(antes);
            const double otro = g.grupo == 1 ? antes->cuantias_minimas_negativos_forjado_alveoplacas
                                             : antes->cuantias_minimas_negativos_forjado[0];
            g.campo(opciones()) = previo;
            s_dialogos.clear();
            cajas_mostradas.clear();
            const double nuevo = previo == 0.5 ? 0.25 : 0.5;
            cajas_teclas = {si ? (uint16_t)PLAT_VK_RETURN : (uint16_t)PLAT_VK_ESCAPE};
            abre(g.grupo, pasos(previo == 0.5 ? "0.25" : "0.5", true));
            ASSERT_EQ(s_dialogos.size(), 2u);
            EXPECT_EQ(s_dialogos[0], g.dialogo);
            EXPECT_DOUBLE_EQ(g.campo(opciones()), nuevo);
            ASSERT_EQ(cajas_mostradas.size(), 1u);
            EXPECT_NE(cajas_mostradas[0].find("por defecto"), std::string::npos) << cajas_mostradas[0];
            opcPanyos_t *despues = opcpanyo_lee(1);
            EXPECT_DOUBLE_EQ(g.campo(despues), si ? nuevo : previo);
            // Only the group's part goes to the defaults.
            EXPECT_DOUBLE_EQ(g.grupo == 1 ? despues->cuantias_minimas_negativos_forjado_alveoplacas
                                          : despues->cuantias_minimas_negativos_forjado[0],
                             otro);
            opcpanyo_libera(despues);
            opcpanyo_libera(antes);
            g.campo(opciones()) = previo;
        }
    }
}

TEST_F(Opciones, IgualALosDefectosOCanceladoNoPregunta)
{
    for (const grupo_t &g : s_grupos) {
        for (const bool acepta : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "grupo " << g.grupo << (acepta ? " acepta" : " cancela"));
            opcPanyos_t *def = opcpanyo_lee(1);
            const double previo = g.campo(def);
            g.campo(opciones()) = previo;
            s_dialogos.clear();
            cajas_mostradas.clear();
            // Accepted as shown, or cancelled after a change typed.
            abre(g.grupo, pasos(acepta ? nullptr : (previo == 0.5 ? "0.25" : "0.5"), acepta));
            EXPECT_EQ(s_dialogos, (std::vector<int16_t>{g.dialogo}));
            EXPECT_DOUBLE_EQ(g.campo(opciones()), previo);
            opcpanyo_libera(def);
        }
    }
}

TEST_F(Opciones, MomentosMinimosDistintosPasanALosDefectos)
{
    opcPanyos_t *def = opcpanyo_lee(1);
    momentos_minimos_t *m = &opciones()->momentos_minimos_obra;
    mominpa_libera(m);
    mominpa_de_valores_obra(m, 13, 17);
    ASSERT_FALSE(mominpa_iguales(m, &def->momentos_minimos_obra));
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "si" : "no");
        s_dialogos.clear();
        cajas_teclas = {si ? (uint16_t)PLAT_VK_RETURN : (uint16_t)PLAT_VK_ESCAPE};
        abre(6, pasos(nullptr, true));
        ASSERT_EQ(s_dialogos.size(), 2u);
        EXPECT_EQ(s_dialogos[0], DGMOMIN_DIALOGO);
        opcPanyos_t *leido = opcpanyo_lee(1);
        EXPECT_EQ(mominpa_iguales(&leido->momentos_minimos_obra, m), si);
        opcpanyo_libera(leido);
    }
    // Now the defaults hold them: no question.
    s_dialogos.clear();
    abre(6, pasos(nullptr, true));
    EXPECT_EQ(s_dialogos, (std::vector<int16_t>{DGMOMIN_DIALOGO}));
    // A cancel keeps the job's record.
    momentos_minimos_t copia;
    mominpa_inicializa(&copia);
    mominpa_copia(&copia, m);
    abre(6, pasos(nullptr, false));
    EXPECT_TRUE(mominpa_iguales(&copia, m));
    mominpa_libera(&copia);
    opcpanyo_libera(def);
}

// Every file of the test's drive with its contents.
std::map<std::string, std::string> ficheros_de(const std::filesystem::path &raiz)
{
    std::map<std::string, std::string> r;
    for (const auto &e : std::filesystem::recursive_directory_iterator(raiz))
        if (e.is_regular_file()) r[e.path().string()] = UnidadPrueba::lee(e.path());
    return r;
}

// The job's slab-panel options as their file form holds them.
std::string bytes_de(opcPanyos_t *o)
{
    char *buf = nullptr;
    size_t n = 0;
    FILE *f = open_memstream(&buf, &n);
    opcpanyo_serializa(o, f, CIERTO, CIERTO);
    fclose(f);
    std::string r(buf, n);
    free(buf);
    return r;
}

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
// The beam reinforcement groups and the dialogs they open.
const std::pair<int16_t, int16_t> ARMADO_VIGAS[] = {{7, DOPJ_DIALOGO_ARMADO},
                                                    {8, DOPJ_DIALOGO_UCORT},
                                                    {9, DOPJ_DIALOGO_ARMPIEL},
                                                    {10, DOPJ_DIALOGO_ESTRIBOS}};

// Each opens its own dialog and no "not available" box; cancelled, the
// job's options and the files of the drive stay as they were.
TEST_F(Opciones, GruposDeArmadoDeVigasAbrenSuDialogoYCanceladosNoCambianNada)
{
    vdefObra.normaHorm = 5;   // group 14 is offered only for this code
    vdef_calcula_recubrimientos();   // the skin bars' dialog shows a value less the covers under it
    const std::string opciones_antes = bytes_de(opciones());
    const auto ficheros_antes = ficheros_de(unidad.raiz());
    ASSERT_FALSE(opciones_antes.empty());
    for (const auto &[g, dialogo] : ARMADO_VIGAS) {
        SCOPED_TRACE(::testing::Message() << "grupo " << g);
        s_dialogos.clear();
        cajas_mostradas.clear();
        abre(g, pasos(nullptr, false));
        EXPECT_EQ(s_dialogos, (std::vector<int16_t>{dialogo}));
        for (const std::string &t : cajas_mostradas) EXPECT_EQ(t.find(NO_DISPONIBLE), std::string::npos) << t;
        EXPECT_EQ(bytes_de(opciones()), opciones_antes);
        EXPECT_TRUE(ficheros_de(unidad.raiz()) == ficheros_antes);
    }
}

// Chosen from the row one after another while the pointer stays over the
// drawing: each group's dialog, and the options box offered after each.
TEST_F(Opciones, FilaConGruposDeArmadoDeVigasUnDialogoCadaVez)
{
    vdefObra.normaHorm = 5;
    s_respuestas = {8, 9, 11};   // groups 7, 8 and 10
    cajas_mostradas.clear();
    s_dialogos.clear();
    guion_.instala(bucle_GetVentanaPrincipal());
    for (int k = 0; k < 3; k++) {
        guion_.paso(anota);
        guion_.paso([] { dlg_TerminaDlog(0); });
    }
    EXPECT_EQ(opa_opciones('1', 23, planta()), -1);
    guion_.quita();
    plat_entrada_vacia();
    EXPECT_EQ(s_ofrecidas, (std::vector<int16_t>{15, 15, 15}));
    EXPECT_EQ(s_dialogos, (std::vector<int16_t>{DOPJ_DIALOGO_ARMADO, DOPJ_DIALOGO_UCORT, DOPJ_DIALOGO_ESTRIBOS}));
    for (const std::string &t : cajas_mostradas) EXPECT_EQ(t.find(NO_DISPONIBLE), std::string::npos) << t;
}

// Group 14 on a code-5 job opens the slab options page (no "not available"
// box); its slab numbering row changed and "#381#" answered yes writes the
// code's beam options with it.
std::vector<std::string> s_titulos14;
int s_paso14 = 0;
int16_t responde14(qdlog d, qevt)
{
    if (d->func == cajas_respondida) return 1;
    dlg_SetFuncDlog(d, cajas_respondida);
    s_titulos14.push_back(d->titulo != nullptr ? d->titulo : "");
    switch (s_paso14++) {
    case 0: {   // the page: its numbering row
        qitem it = dlg_GetItem(d, 11);
        it->func(d, it, nullptr);
        break;
    }
    case 1: {   // the slab numbering: with the group, separator "/"
        qitem r = dlg_GetItem(d, 3);
        dlg_MarcaRadio(d, r);
        r->func(d, r, nullptr);
        qitem sep = dlg_GetItem(d, 8);
        dlg_SetTextoItem(d, sep, "/");
        sep->func(d, sep, nullptr);
        dlg_TerminaDlog(1);
        break;
    }
    case 2: dlg_TerminaDlog(0); break;   // the page left
    default: dlg_TerminaDlog(1); break;  // the question: yes
    }
    return 1;
}

TEST_F(Opciones, Grupo14AbreLasOpcionesDeLosas)
{
    vdefObra.normaHorm = 5;
    opcVigas_t *v = vdefObra.datosRes.opcVigas;
    ASSERT_NE(v, nullptr);
    v->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
    char *f = opccalc_nombre_opcvigas(5);
    vdir_borra_fichero(f);
    s_titulos14.clear();
    s_paso14 = 0;
    cajas_mostradas.clear();
    di_PonObservador(responde14, nullptr);
    critdisp_pon_observador(responde14);
    opa_abre_grupo(14, &vdefObra, planta());
    critdisp_pon_observador(nullptr);
    di_PonObservador(registra, nullptr);
    ASSERT_GE(s_titulos14.size(), 4u);
    EXPECT_EQ(s_titulos14[0], "Opciones de losas");
    for (const std::string &t : cajas_mostradas) EXPECT_EQ(t.find(NO_DISPONIBLE), std::string::npos) << t;
    EXPECT_EQ(v->crit_numeracion_losas, CRITNUML_INCLUIR_GRUPO);
    EXPECT_STREQ(v->separador_numeracion_losas, "/");
    ASSERT_TRUE(vdir_existe_fichero(f));
    opcVigas_t *def = opccalc_lee_opcvigas(5, NULL);
    EXPECT_EQ(def->crit_numeracion_losas, CRITNUML_INCLUIR_GRUPO);
    EXPECT_STREQ(def->separador_numeracion_losas, "/");
    opccalc_libera_opcvigas(def);
    vdir_borra_fichero(f);
    cad_libera(f);
}

TEST_F(Opciones, GruposPorNorma)
{
    const char *t[OPA_NUM_GRUPOS] = {};
    vdefObra.normaHorm = 1;
    EXPECT_EQ(opa_grupos(&vdefObra, t), 14);
    EXPECT_STREQ(t[2], "#1739#");
    EXPECT_STREQ(t[13], "#377#");
    vdefObra.normaHorm = 5;
    EXPECT_EQ(opa_grupos(&vdefObra, t), 15);
    EXPECT_STREQ(t[14], "#378#");
}

TEST_F(Opciones, SeOfreceOtraVezMientrasElPunteroSigueEnElDibujo)
{
    vdefObra.normaHorm = 1;
    s_respuestas = {3, 6};
    guion_.instala(bucle_GetVentanaPrincipal());   // cancels the dialog of group 2
    EXPECT_EQ(opa_opciones('1', 23, planta()), -1);
    guion_.quita();
    EXPECT_EQ(s_ofrecidas, (std::vector<int16_t>{14, 14}));
    s_zona = ENTE_ZONA_DIBUJO;
    s_ofrecidas.clear();
    EXPECT_EQ(opa_opciones('1', 23, planta()), -1);   // cancelled at once
    EXPECT_EQ(s_ofrecidas.size(), 1u);
    EXPECT_EQ(opa_opciones('1', -1, planta()), -1);
    EXPECT_EQ(s_ofrecidas.size(), 1u);
}

}  // namespace
