// Tests of the beam reinforcement errors: severities from the job's table,
// beam colours, deletion and renumbering, texts by kind, and the listing in
// the error-message file.
#include "eav.h"

#include <gtest/gtest.h>

#include "errvig.h"
#include "moserr.h"
#include "opccalc.h"
#include "prueba_ficheros_obra.h"
#include "velkspy.h"

namespace {

// Every test starts with the same job state: a private severity table in which kind 29 is no
// error, 30 is slight and 31 is serious, plus a floor of five separate beams. Errors name beams
// from 1 while vigas_ counts from 0, so an error on beam 3 belongs to vigas_[2].
class Eav : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        // The beam options may already exist in the job. When they don't, a zeroed block is made
        // and propias_ records that TearDown has to free it.
        if (vdefObra.datosRes.opcVigas == NULL) {
            vdefObra.datosRes.opcVigas = (opcVigas_t *)mem_calloc(1, sizeof(opcVigas_t));
            propias_ = true;
        }
        // The job's own table is set aside, not freed, because TearDown puts the same pointer
        // back.
        tabla_ = vdefObra.datosRes.opcVigas->errores;
        vdefObra.datosRes.opcVigas->errores = errvig_crea_defecto();
        errvig_asigna(29, ERRVIGA_NO, vdefObra.datosRes.opcVigas->errores);
        errvig_asigna(30, ERRVIGA_LEVE, vdefObra.datosRes.opcVigas->errores);
        errvig_asigna(31, ERRVIGA_GRAVE, vdefObra.datosRes.opcVigas->errores);
        pl_ = planta();
        // Beam i runs from (i, 0) to (i, 4) with supports of its own, so no beam shares a support
        // with another.
        for (int i = 0; i < 5; i++) vigas_[i] = viga(VPLANA, 0.3, {apoyo(APO_NADA, i, 0), apoyo(APO_NADA, i, 4)});
    }
    void TearDown() override
    {
        if (moe_file != NULL) moe_cierra();
        // The order matters: the private table is freed while the options still point to it, then
        // the old pointer returns, and only after that may the options block go.
        errvig_libera(vdefObra.datosRes.opcVigas->errores);
        vdefObra.datosRes.opcVigas->errores = tabla_;
        if (propias_) {
            mem_free(vdefObra.datosRes.opcVigas);
            vdefObra.datosRes.opcVigas = NULL;
        }
        PruebaFicherosObra::TearDown();
    }
    // Appends a heap copy to the floor's list and creates the list on first use. Until a test
    // calls this, errAV stays as the floor was built, which the first check of the severities
    // relies on.
    errAV_t *error(uint16_t ali, uint16_t viga, uint8_t codigo, double valor = 0.0, uint8_t aux = 0,
                   uint16_t dato = 0)
    {
        if (pl_->errAV == NULL) pl_->errAV = arr_Crear(0, elem_PUNTERO, 0);
        errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        *e = errAV_t{ali, viga, valor, codigo, aux, dato};
        arr_AnyadirPuntero(pl_->errAV, e);
        return e;
    }
    // Copies the text and frees the original. NULL becomes "(NULL)" here but an empty string in
    // base(), so a kind without any text can't compare equal by accident.
    std::string texto(const errAV_t &e)
    {
        char *t = eav_texto(&e, pl_);
        std::string s = t != NULL ? t : "(NULL)";
        cad_libera(t);
        return s;
    }
    // Expected texts are built from the catalogue, so the tests check what eav_texto adds to a
    // message and not its wording.
    static std::string base(int tipo, int dato = 0)
    {
        char *t = errvig_texto(tipo, dato);
        std::string s = t != NULL ? t : "";
        cad_libera(t);
        return s;
    }
    planta_uni_t *pl_ = NULL;
    viga_t *vigas_[5] = {};
    errvigas_t *tabla_ = NULL;
    bool propias_ = false;
};

}  // namespace

TEST_F(Eav, GravedadesYColores)
{
    EXPECT_EQ(eav_gravedad_viga(vigas_[0], pl_), ERRVIGA_NO);   // no error array
    error(1, 1, 29);
    error(1, 2, 30);
    error(1, 3, 30);
    error(1, 3, 31);
    error(1, 4, 1);   // a kind the table does not list
    // Index 4 is the fifth error added, kind 1. A kind without an entry counts as serious, not as
    // harmless.
    EXPECT_EQ(eav_gravedad((const errAV_t *)arr_GetPuntero(pl_->errAV, 4)), ERRVIGA_GRAVE);
    EXPECT_EQ(eav_gravedad_viga(vigas_[0], pl_), ERRVIGA_NO);
    EXPECT_EQ(eav_gravedad_viga(vigas_[1], pl_), ERRVIGA_LEVE);
    // Beam 3 has a slight and a serious error; the worst one decides.
    EXPECT_EQ(eav_gravedad_viga(vigas_[2], pl_), ERRVIGA_GRAVE);
    EXPECT_FALSE(eav_viga_con_errores(vigas_[0], pl_));
    EXPECT_TRUE(eav_viga_con_errores(vigas_[1], pl_));
    EXPECT_FALSE(eav_viga_con_errores(vigas_[4], pl_));

    // Severity sets the colour only in state VERROR: none gives the caller's 33, slight 14,
    // serious 12. In state VTOCADA beam 4 gets 5 in spite of its serious error, and beam 5, which
    // has no errors, keeps 33.
    struct {
        int viga;
        uint8_t estado;
        int color;
    } casos[] = {{0, VERROR, 33}, {1, VERROR, 14}, {2, VERROR, 12}, {3, VTOCADA, 5}, {4, VTOCADA, 33}};
    for (auto c : casos) {
        SCOPED_TRACE(c.viga);
        vi_asigna_estado(c.estado, vigas_[c.viga]);
        EXPECT_EQ(eav_color_viga(vigas_[c.viga], pl_, 33), c.color);
    }
    // Beam 3 is still in state VERROR from the loop. The setting is a global that TearDown doesn't
    // touch, so it goes back to 12 right after the check.
    eavColorVigaError = 7;   // through the colour table: setting 7 draws colour 0
    EXPECT_EQ(eav_color_viga(vigas_[2], pl_, 33), 0);
    eavColorVigaError = 12;

    array_t *de3 = arr_Crear(0, elem_PUNTERO, 0);
    eav_errores_de_viga(3, pl_->errAV, de3);
    EXPECT_EQ(arr_GetNumElementos(de3), 2u);
    // The call adds to the array without emptying it, so the two errors of beam 3 must still be
    // there.
    eav_errores_de_viga(1, pl_->errAV, de3);   // kind 29 does not count
    EXPECT_EQ(arr_GetNumElementos(de3), 2u);
    arr_DestruirSiExiste(de3);
    EXPECT_EQ(prueba_informes([] { eav_es_error(7); }).size(), 1u);
}

TEST_F(Eav, BorrarUnaVigaRenumeraLasSiguientes)
{
    error(1, 2, 30);
    error(1, 3, 31);
    error(2, 3, 30);
    error(2, 4, 31);
    error(2, 5, 30);
    // Beam 3 loses its errors in both alignments. Higher numbers drop by one, 4 to 3 and 5 to 4,
    // while beam 2 keeps its number, which leaves 2, 3, 4.
    eav_borra_errores_viga(vigas_[2], pl_);
    ASSERT_EQ(arr_GetNumElementos(pl_->errAV), 3u);
    std::vector<int> vigas;
    for (uint32_t i = 0; i < 3; i++) vigas.push_back(((const errAV_t *)arr_GetPuntero(pl_->errAV, i))->viga);
    EXPECT_EQ(vigas, (std::vector<int>{2, 3, 4}));
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Eav, AsignarQuitaErroresFueraDeLaPlanta)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    // With five beams and two alignments, beams 0 and 6 and alignment 9 are out of range; beam 5
    // is the last valid one.
    for (errAV_t e : {errAV_t{1, 0, 0, 30, 0, 0}, errAV_t{1, 5, 0, 30, 0, 0}, errAV_t{1, 6, 0, 30, 0, 0},
                      errAV_t{9, 1, 0, 30, 0, 0}, errAV_t{2, 1, 0, 30, 0, 0}}) {
        // The array holds pointers, so each error needs a heap copy that outlives the loop
        // variable.
        errAV_t *p = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        *p = e;
        arr_AnyadirPuntero(a, p);
    }
    // The two alignments must exist before the errors are assigned, because alignment numbers are
    // checked against this list.
    pl_->alivigas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(pl_->alivigas, alvi_crea(CIERTO));
    arr_AnyadirPuntero(pl_->alivigas, alvi_crea(CIERTO));
    eav_asigna_errores(a, pl_);
    ASSERT_EQ(arr_GetNumElementos(pl_->errAV), 2u);   // beam 5 of alignment 1, beam 1 of alignment 2
    EXPECT_EQ(((const errAV_t *)arr_GetPuntero(pl_->errAV, 0))->viga, 5);
    EXPECT_EQ(((const errAV_t *)arr_GetPuntero(pl_->errAV, 1))->alineacion, 2);
    // Assigning NULL clears the floor's list instead of leaving the old errors.
    eav_asigna_errores(NULL, pl_);
    EXPECT_EQ(pl_->errAV, nullptr);
}

TEST_F(Eav, CopiaYTextosPorTipo)
{
    errAV_t e{1, 2, 2.5, 7, 0, 0};
    errAV_t *c = (errAV_t *)eav_copia(&e);
    EXPECT_EQ(c->valor, 2.5);
    EXPECT_EQ(c->viga, 2);
    mem_free(c);

    const std::string t1217 = msg_texto(ERRVIG_CATALOGO, 1217), t1218 = msg_texto(ERRVIG_CATALOGO, 1218);
    char *m451 = msg_expande("#451#");
    const std::string pilar = m451;
    msg_libera(m451);
    // Each row covers one way of completing a text: kind 3 passes dato into the message, 7 appends
    // the value, 11 cuts 3.9 to 3, 10 puts the word of message 451 before the number, 46 prints
    // 0.25 with one decimal as 0.2, and 45 has a fixed text. In the last two rows aux 0 selects
    // text 1217 and aux 1 text 1218.
    struct {
        errAV_t e;
        std::string esperado;
    } casos[] = {
        {{1, 1, 0, 3, 0, 1}, base(3, 1)},
        {{1, 1, 2.5, 7, 0, 0}, base(7) + ": 2.5"},
        {{1, 1, 3.9, 11, 0, 0}, base(11) + ": 3"},
        {{1, 1, 4.0, 10, 0, 0}, base(10) + " " + pilar + ": 4"},
        {{1, 1, 0.25, 46, 0, 0}, base(46) + ": 0.2"},
        {{1, 1, 0, 45, 0, 0}, "ANCHO FUERA DE RANGO"},
        {{1, 1, 0, 52, 0, 0}, base(52) + " (" + t1217 + ")"},
        {{1, 1, 0, 54, 1, 0}, base(54) + " (" + t1218 + ")"},
    };
    for (auto &c : casos) {
        SCOPED_TRACE((int)c.e.codigo);
        EXPECT_EQ(texto(c.e), c.esperado);
    }
}

TEST_F(Eav, FlechasYLimiteDelTipo9)
{
    // One float carries two numbers: the whole part is the total times 1000, and the fraction
    // times 1000 is the ratio. So 10000.4 gives 10 and 400. The float nearest to it is about
    // 10000.40039, which still reads as 400.
    vigas_[0]->flecha = 10000.4f;   // total 10, ratio 400
    vigas_[1]->flecha = 2000.0f;    // total 2
    vigas_[2]->flecha = 1000.0f;    // total 1
    EXPECT_EQ(texto(errAV_t{1, 1, 0, 9, 0, 0}), base(9) + ": 400");
    EXPECT_EQ(texto(errAV_t{1, 2, 0, 8, 0, 0}), base(8) + ": 2");
    // Kind 8 adds the total when it is 2 but leaves it out when it is 1.
    EXPECT_EQ(texto(errAV_t{1, 3, 0, 8, 0, 0}), base(8));
    EXPECT_EQ(texto(errAV_t{1, 1, 0, 40, 0, 0}), base(40) + ": 400");
    // The design code is a global of the job, so it is saved here and put back at the end.
    const int32_t norma = vdefObra.normaHorm;
    vdefObra.normaHorm = 5;   // design-code index 4: kind 9 is read as kind 47, limit 300
    // Ratio 400 is not under the limit of 300, so the text stays bare; the 250 set next is under
    // it and gets printed.
    EXPECT_EQ(texto(errAV_t{1, 1, 0, 9, 0, 0}), base(47));
    vigas_[0]->flecha = 10000.25f;   // ratio 250
    EXPECT_EQ(texto(errAV_t{1, 1, 0, 9, 0, 0}), base(47) + ": 250");
    vdefObra.normaHorm = norma;
}

TEST_F(Eav, ErroresQueNombranAlgoAjeno)
{
    std::string t;
    // The floor has five beams, so beam 9 doesn't exist. The plain message still comes back, along
    // with exactly one report.
    auto inf = prueba_informes([&] { t = texto(errAV_t{1, 9, 0, 8, 0, 0}); });
    EXPECT_EQ(t, base(8));
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("no"));
    inf = prueba_informes([&] { t = texto(errAV_t{1, 1, 3, 63, 0, 0}); });   // the job has no column line 3
    // For kind 63 the value is a column line number counted from 1. With no such line the name is
    // left out, but the space and the full stop around it remain.
    EXPECT_EQ(t, base(63) + " .");
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("eav->valor > 0 && eav->valor <= obra->numPilares"));
    inf = prueba_informes([&] { t = texto(errAV_t{1, 1, 0, 69, 0, 0}); });
    EXPECT_EQ(inf.size(), 1u);
}

TEST_F(Eav, ListadoEnElFicheroDeMensajes)
{
    const std::string ruta = prueba_sistema_libera(moe_nombre_fichero());
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    // The error of alignment 0 and the one of kind 29 appear in neither listing. The CIERTO call
    // lists beam 4 alone; the FALSO call adds beams 5 and 6.
    for (errAV_t e : {errAV_t{0, 1, 0, 10, 0, 0}, errAV_t{2, 4, 0, 10, 0, 0}, errAV_t{2, 5, 0.5, 50, 0, 0},
                      errAV_t{3, 1, 0, 29, 0, 0}, errAV_t{2, 6, 0, 32, 0, 0}}) {
        errAV_t *p = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        *p = e;
        arr_AnyadirPuntero(a, p);
    }
    const std::string t468 = msg_texto(PRUEBA_CATALOGO_UNIDIR, 468), t469 = msg_texto(PRUEBA_CATALOGO_UNIDIR, 469),
                      t470 = msg_texto(PRUEBA_CATALOGO_UNIDIR, 470), t262 = msg_texto(PRUEBA_CATALOGO_UNIDIR, 262);
    // A NULL list has to return false before the file is used, since this pointer is no real
    // stream.
    FILE *f = reinterpret_cast<FILE *>(1);   // only checked for presence
    EXPECT_FALSE(eav_lista_errores(3, NULL, f, FALSO));

    moe_abre();
    EXPECT_TRUE(eav_lista_errores(3, a, moe_file, CIERTO));
    moe_cierra();
    // Kind 10 is listed with text 262 in place of its own message. The floor and alignment
    // headings come once, and the beams are indented below them.
    EXPECT_EQ(prueba_contenido(ruta), "\r\n" + t468 + " 3:\r\n" + t469 + " 2:\r\n    " + t470 + " 4: " + t262 + "\r\n");

    // Removing the file makes the next comparison see the second listing alone.
    std::filesystem::remove(ruta);
    moe_abre();
    EXPECT_TRUE(eav_lista_errores(3, a, moe_file, FALSO));
    moe_cierra();
    EXPECT_EQ(prueba_contenido(ruta), "\r\n" + t468 + " 3:\r\n" + t469 + " 2:\r\n    " + t470 + " 4: " + t262 +
                                          "\r\n    " + t470 + " 5: " + base(50) + ": 0.50\r\n    " + t470 +
                                          " 6: " + base(32) + "\r\n");
    // This array was never attached to the floor, so the test has to release it.
    feav_libera_errores(a);
}
