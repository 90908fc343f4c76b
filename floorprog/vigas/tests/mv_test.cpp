// Tests of the depth check of a floor's beams: hanging beams shallower than
// their slab, flat beams without slab converted or listed, the depth rule
// and the stops of the user.
#include "mv.h"

#include <filesystem>
#include <string>
#include <vector>

#include "escalas.h"
#include "prueba_vigas.h"
#include "textuni.h"
#include "vdefobra.h"
#include "vigcota.h"
#include "velkmsg.h"
#include "vplpanta.h"
#include "zonas.h"

namespace {

std::vector<std::string> s_preguntas;
int16_t s_respuesta = 1;
std::string s_tecleado;
int16_t si_no(const char *texto)
{
    s_preguntas.push_back(texto);
    return s_respuesta;
}
// The prompt is stored with the buffer as it arrives, before anything is typed over it, so a test
// can see the default offered. With s_tecleado empty the buffer stays as it is, which amounts to
// accepting that default.
int16_t texto(const char *t, char *buffer, size_t tam)
{
    s_preguntas.push_back(std::string(t) + " [" + buffer + "]");
    if (!s_tecleado.empty()) snprintf(buffer, tam, "%s", s_tecleado.c_str());
    return s_respuesta;
}

class CantoVigas : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        d_DefineTamanyo(1024, 768);
        d_DefineZonas(0, nullptr);
        esc_Inicializa();
        vplpanta_abre_entorno(1);
        vdef_asigna_sep_min_barras(1);
        vdef_calcula_recubrimientos();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        mv_reinicia();
        mv_pon_preguntas(si_no, texto);
        s_preguntas.clear();
        s_respuesta = 1;
        s_tecleado.clear();
    }
    void TearDown() override
    {
        mv_reinicia();
        vplpanta_cierra_entorno();
        esc_Reinicia();
        msg_selecciona_catalogo(NULL, (int16_t)idioma_);
        Internacional.idioma = idioma_;
        PruebaVigas::TearDown();
    }
    // A beam of one piece from (x, 0) to (x, 4).
    viga_t *viga_en(double x, tipoViga_t tipo, double canto = 0.0)
    {
        viga_t *vi = viga(tipo, 0.3, {apoyo(APO_NADA, x, 0), apoyo(APO_NADA, x, 4)}, canto);
        enc_calcula_encuentro(vi_apoyo_origen(vi), NULL, 2, pl_->vigas, 0, pl_);
        enc_calcula_encuentro(vi_apoyo_extremo(vi), NULL, 2, pl_->vigas, 0, pl_);
        return vi;
    }
    // A slab of depth alto on the left of vi.
    void losa(viga_t *vi, double alto) { panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, alto); }
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    int idioma_ = 0;
    // The smallest depth comes from the job settings in centimetres and mv_canto_minimo turns it
    // into metres, so the tests compare with the current settings and not with a fixed number.
    static double minimo()
    {
        double cm = 0;
        vdef_dimensiones_minimas(FALSO, &cm, NULL, NULL);
        return mv_canto_minimo(cm);
    }
};

TEST(ReglaCanto, SeAcotaEntreElMinimoYCuatroMetros)
{
    struct {
        const char *tecleado;
        double minimo;
        const char *texto;
    } casos[] = {
        {"5", 0.25, "4.00"}, {"0.1", 0.25, "0.25"}, {"0.6", 0.25, "0.60"},
        {"abc", 0.25, "0.25"}, {"-3", 0.0, "0.00"}, {"1e300", 0.25, "4.00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tecleado);
        // The rule rewrites the text in place, so each case needs its own writable buffer. With a
        // minimum of 0.25, "5" comes back as "4.00" and "0.1" as "0.25"; text that is no number
        // also ends at the minimum.
        char t[MV_TAM_TEXTO_CANTO];
        snprintf(t, sizeof t, "%s", c.tecleado);
        mv_aplica_regla_canto(t, sizeof t, c.minimo);
        EXPECT_STREQ(t, c.texto);
    }
    EXPECT_DOUBLE_EQ(mv_canto_minimo(25), 0.25);
    EXPECT_DOUBLE_EQ(mv_canto_minimo(25.00004), 0.25);   // within the tolerance
    // Any real excess goes up to the next whole centimetre, so 25.2 cm gives 0.26 m, while the
    // 0.00004 cm above is ignored.
    EXPECT_DOUBLE_EQ(mv_canto_minimo(25.2), 0.26);
}

TEST_F(CantoVigas, SinVigasQueCorregirNoPreguntaNada)
{
    // The beam is 0.50 deep against a slab of 0.30, so nothing is asked even with questions
    // allowed.
    viga_t *vi = viga_en(0, VT_CANTOF, 0.50);
    losa(vi, 0.30);
    EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 1, 0), 1);
    EXPECT_TRUE(s_preguntas.empty());
    EXPECT_DOUBLE_EQ(vi_canto(vi), 0.50);
}

TEST_F(CantoVigas, SinPreguntarCorrigeLasSomerasYConvierteLasPlanas)
{
    viga_t *colgada = viga_en(0, VT_CANTOF, 0.20);
    losa(colgada, 0.30);
    viga_t *plana = viga_en(5, VPLANA);
    // Flat like the one before, but with a slab beside it, which is enough for it to stay flat.
    viga_t *conLosa = viga_en(10, VPLANA);
    losa(conLosa, 0.30);
    EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 0, 0), 1);
    EXPECT_TRUE(s_preguntas.empty());
    EXPECT_NEAR(vi_canto(colgada), 0.30, 1e-9);
    EXPECT_EQ(vi_tipo(plana), VT_CANTOF);
    EXPECT_NEAR(vi_canto(plana), minimo(), 1e-9);   // the default 0 raised to the minimum
    EXPECT_EQ(vi_tipo(conLosa), VPLANA);
    EXPECT_TRUE(pl_hayCambios(pl_));
    EXPECT_EQ(prueba_invariantes_contorno(plana), "");
    INVARIANTES_PLANTA(pl_);
}

TEST_F(CantoVigas, LasPreguntasLlevanNumeroYCantosYUnNoLoDetieneTodo)
{
    // This flat beam comes first on the floor, yet the only question is about beam 2, the hanging
    // one: hanging beams are gone through before flat ones.
    viga_en(0, VPLANA);
    viga_t *colgada = viga_en(5, VT_CANTOF, 0.20);
    losa(colgada, 0.35);
    viga_t *plana = viga_en(10, VPLANA);
    s_respuesta = 0;
    EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 1, 0), 0);
    ASSERT_EQ(s_preguntas.size(), 1u);   // the second pass does not run
    EXPECT_NE(s_preguntas[0].find("2"), std::string::npos);
    EXPECT_NE(s_preguntas[0].find("0.20"), std::string::npos);
    EXPECT_NE(s_preguntas[0].find("0.35"), std::string::npos);
    EXPECT_DOUBLE_EQ(vi_canto(colgada), 0.20);
    EXPECT_EQ(vi_tipo(plana), VPLANA);
}

TEST_F(CantoVigas, ElCantoDadoEsElSiguientePorDefectoYAnularDetiene)
{
    viga_t *a = viga_en(0, VPLANA);
    viga_t *b = viga_en(5, VPLANA);
    viga_t *c = viga_en(10, VPLANA);
    s_tecleado = "0.6";
    // The lambda captures nothing, so it can be passed where a plain function is expected; it
    // reaches the prompts through the file's statics.
    mv_pon_preguntas(si_no, [](const char *t, char *buffer, size_t tam) -> int16_t {
        s_preguntas.push_back(std::string(t) + " [" + buffer + "]");
        // Only the first prompt gets typed text. The second beam ends at 0.60 just by accepting
        // the default carried over from the first.
        if (s_preguntas.size() == 1) snprintf(buffer, tam, "%s", s_tecleado.c_str());
        return s_preguntas.size() < 3;   // the third is cancelled
    });
    // Cancelling at the third beam returns 0 but does not take back the two conversions already
    // made.
    EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 1, 0), 0);
    ASSERT_EQ(s_preguntas.size(), 3u);
    char d[16];
    snprintf(d, sizeof d, "[%4.2f]", minimo());
    EXPECT_NE(s_preguntas[0].find(d), std::string::npos);        // the minimum offered first
    EXPECT_NE(s_preguntas[1].find("[0.60]"), std::string::npos);  // then the depth last given
    EXPECT_NEAR(vi_canto(a), 0.60, 1e-9);
    EXPECT_NEAR(vi_canto(b), 0.60, 1e-9);
    EXPECT_EQ(vi_tipo(c), VPLANA);
    EXPECT_DOUBLE_EQ(mv_canto_por_defecto(), 0.60);
}

TEST_F(CantoVigas, SoloListarDaLaListaYNoCambiaNada)
{
    std::vector<viga_t *> planas;
    for (int i = 1; i <= 10; i++) {
        // Beams are numbered from 1 in order of creation, so i is also the number expected in the
        // message. The hanging ones are 0.40 deep over a slab of 0.30 and must not be listed.
        viga_t *vi = viga_en(i, i == 2 || i == 7 || i == 9 ? VPLANA : VT_CANTOF, 0.40);
        if (vi_tipo(vi) == VPLANA) planas.push_back(vi);
        else losa(vi, 0.30);
    }
    const std::string m = mensajes([&] { EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 0, 1), 1); });
    EXPECT_NE(m.find("Las vigas 2, 7, 9 tienen un canto inferior al del forjado"), std::string::npos) << m;
    for (viga_t *vi : planas) EXPECT_EQ(vi_tipo(vi), VPLANA);
}

TEST_F(CantoVigas, LaListaLargaSeCortaAntesDe243Caracteres)
{
    // In full the numbers 1 to 120 take 252 digits and 119 separators of two characters, 490 in
    // all, so the list has to be cut.
    for (int i = 0; i < 120; i++) viga_en(i, VPLANA);
    const std::string m = mensajes([&] { mv_pedir_correccion_vigas_mal(pl_, 0, 1); });
    const size_t a = m.find("Las vigas "), b = m.find(" tienen un canto");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    // The 10 skipped characters are "Las vigas ", which leaves just the numbers and the closing
    // dots.
    const std::string lista = m.substr(a + 10, b - a - 10);
    EXPECT_LE(lista.size(), 243u);
    // The lower bound makes sure the list is filled close to its limit and not cut far too early.
    EXPECT_GT(lista.size(), 200u);
    EXPECT_EQ(lista.substr(lista.size() - 3), "...");
}

TEST_F(CantoVigas, EnUnaPruebaNoPreguntaYSoloLista)
{
    viga_t *plana = viga_en(0, VPLANA);
    // With no question functions set, the call below still allows questions, and must list the
    // beam and leave it flat.
    mv_pon_preguntas(NULL, NULL);
    const std::string m = mensajes([&] {
        mv_reinicia();   // VELKTEST read again
        EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 1, 0), 1);
    });
    EXPECT_NE(m.find("Las vigas 1 tienen"), std::string::npos) << m;
    EXPECT_EQ(vi_tipo(plana), VPLANA);
}

}   // namespace

// A slab whose pieces carry no side yet (given the panel by an edit, and
// so stored and read back): its four flat edge beams take their depth from
// it, and none is listed as a flat beam with no slab.
TEST_F(CantoVigas, LosLadosSinAsignarSeTomanDelContornoAntesDeComprobar)
{
    // The corners run anticlockwise round a 5 by 5 square and each beam starts where the last one
    // ends, so the slab lies on the left of all four.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 5, 0), *c = apoyo(APO_VIGA, 5, 5), *d = apoyo(APO_VIGA, 0, 5);
    viga_t *v[4] = {viga(VPLANA, 0.3, {a, b}), viga(VPLANA, 0.3, {b, c}), viga(VPLANA, 0.3, {c, d}),
                    viga(VPLANA, 0.3, {d, a})};
    panyo(PANYO_LOSA,
          {{v[0]->trozos_viga[0], LADO_TRV_NO_ASIGNADO}, {v[1]->trozos_viga[0], LADO_TRV_NO_ASIGNADO},
           {v[2]->trozos_viga[0], LADO_TRV_NO_ASIGNADO}, {v[3]->trozos_viga[0], LADO_TRV_NO_ASIGNADO}},
          0.20);
    const std::string m = mensajes([&] { EXPECT_EQ(mv_pedir_correccion_vigas_mal(pl_, 0, 1), 1); });
    EXPECT_EQ(m.find("canto inferior"), std::string::npos) << m;
    for (viga_t *vi : v) {
        EXPECT_EQ(vi_tipo(vi), VPLANA);
        // The check itself has filled in the side, even though it was called only to list.
        EXPECT_EQ(trv_lado_de_panyo(vi->trozos_viga[0], vi->trozos_viga[0]->panyo1, CIERTO), LADO_TRV_IZQ);
        EXPECT_DOUBLE_EQ(vi_canto_total(pl_, vi), 0.20);
    }
}
