// Tests of the modify-reinforcement row on the test job (group 2: P1-A-P2,
// P2-D-P3, P3-B-P4, P4-P1, A-C-B, C-D): the stored deflection packed and
// read back through the beam, the pick's answers (no stored frames, a beam
// that cannot be reinforced, a beam without frame, a wall beam of a job not
// calculated, the editor not there), the frame editor's slot filled by a
// test double that saves deflections through the callbacks, and the
// highlight under the pointer across a rebuild of the alignments.
#include "omaj.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "aliviga.h"
#include "avi.h"
#include "ovt.h"
#include "prueba_pantalla_planta.h"
#include "prueba_revision_vigas.h"
#include "rvserv.h"
#include "velkmsg.h"
#include "vigfich.h"
#include "vigmuro.h"
#include "vigopc.h"

namespace {

class ModificaArmado : public RevisionVigas {
protected:
    void SetUp() override
    {
        RevisionVigas::SetUp();
        omaj_reinicia();
        rvserv_registra(NULL);
    }
    void TearDown() override
    {
        omaj_reinicia();
        rvserv_registra(NULL);
        vig_borra_fichero_porticos(vdefObra.nombre);
        mur_libera_muros_obra(&vdefObra);
        RevisionVigas::TearDown();
    }
    // The texts of the boxes a pick at (x, y) shows.
    std::string pulsa(double x, double y)
    {
        cajas_mostradas.clear();
        const punto_t p{x, y};
        planta_uni_t *pl = ope_GrupoActual;
        omaj_edita(NULL, &p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        std::string r;
        for (const std::string &c : cajas_mostradas) r += c;
        return r;
    }
    static std::string texto(int n)
    {
        char clave[16];
        snprintf(clave, sizeof clave, "#%d#", n);
        char *e = msg_expande(clave);
        std::string t = e != NULL ? e : "";
        if (e != NULL) msg_libera(e);
        return t;
    }
    // The job's frame file with frames in group 2.
    static void porticos()
    {
        ASSERT_TRUE(vig_abre_fichero_porticos(vdefObra.nombre));
        vig_graba_num_grupos(vdefObra.numGrupos);
        vig_graba_num_porticos_grupo(2, 3);
        vig_cierra_fichero_porticos();
        ASSERT_TRUE(vig_hay_porticos_obra(&vdefObra));
    }
    // The floor's alignments built; the one of the beam at (x, y) gets frame
    // portico and the given spans (first and last beam of each, 1-based).
    static aliviga_t *alineacion(double x, double y, uint16_t portico, std::vector<int8_t> tramos)
    {
        if (pl_alivigas(ope_GrupoActual) == NULL) avi_rehacer_alineaciones(ope_GrupoActual, 0);
        aliviga_t *al = (aliviga_t *)vi_aliviga(viga_en(x, y));
        EXPECT_NE(al, nullptr);
        if (al == nullptr) return nullptr;
        al->numero_portico = portico;
        if (al->tramos != NULL) mem_free(al->tramos);
        al->tramos = (int8_t *)mem_malloc(tramos.size());
        for (size_t i = 0; i < tramos.size(); i++) al->tramos[i] = tramos[i];
        al->num_tramos = (uint16_t)(tramos.size() / 2);
        return al;
    }
};

// a in metres, c the span length in metres: the beam's unpacking gives a
// back to the thousandth and c in cm as the fraction times 10000.
TEST_F(ModificaArmado, LaFlechaGuardadaSeLeeIgualEnLaViga)
{
    struct C {
        double a, c;
        bool cabe;
        double total;
    } casos[] = {
        {0.0152, 6.0, true, 0.015},
        {-0.0152, 6.0, true, -0.015},   // both parts negative
        {-0.0003, 5.0, true, 0.0},      // rounds to 0: the length still whole
        {0.004, 99.9, true, 0.004},
        {0.01, 100.0, false, 0},        // would carry into the integer part
        {0.01, -1.0, false, 0},
        {NAN, 3.0, false, 0},
    };
    viga_t *cd = viga_en(4.5, 2.5);
    for (const C &c : casos) {
        SCOPED_TRACE(c.a);
        double v = 1234.5;
        ASSERT_EQ(omaj_empaqueta_flecha(c.a, c.c, &v) != 0, c.cabe);
        if (!c.cabe) {
            EXPECT_EQ(v, 1234.5);
            continue;
        }
        vi_asigna_flechas(v, 0.02, cd);
        double total = 0, relacion = 0, totalSCU = 0, relSCU = 0;
        const double f = vi_flechas(cd, &total, &relacion, &totalSCU, &relSCU);
        EXPECT_NEAR(total, c.total, 1e-9);
        double entera;
        EXPECT_NEAR(std::fabs(std::modf(f, &entera) * 10000.0), c.c * 100.0, 0.05);
        EXPECT_NEAR(totalSCU, 0.02, 1e-9);
    }
}

TEST_F(ModificaArmado, SinPorticosGuardadosLaPulsacionLoDice)
{
    EXPECT_NE(pulsa(4.5, 2.5).find(texto(1438)), std::string::npos);
    EXPECT_FALSE(texto(1438).empty());
}

TEST_F(ModificaArmado, ConPorticosCadaPulsacionDaSuRespuesta)
{
    porticos();
    // a beam that cannot be reinforced
    vi_seccion(viga_en(1.5, 0))->tipoViga = VTIPO_6;
    EXPECT_NE(pulsa(1.5, 0).find(texto(1526)), std::string::npos);
    vi_seccion(viga_en(1.5, 0))->tipoViga = VPLANA;
    // no alignments yet, then an alignment without frame
    EXPECT_NE(pulsa(4.5, 2.5).find(texto(1438)), std::string::npos);
    alineacion(4.5, 2.5, 0, {1, 1});
    EXPECT_NE(pulsa(4.5, 2.5).find(texto(1438)), std::string::npos);
    // with its frame: the editor is not in this version, said once, and the
    // operation goes on with nothing marked
    alineacion(4.5, 2.5, 2, {1, 1});
    const std::string r = pulsa(4.5, 2.5);
    EXPECT_NE(r.find("no disponible"), std::string::npos) << r;
    EXPECT_EQ(cajas_mostradas.size(), 1u);
}

// The editor's double: what it was handed, and the deflections it saves.
struct Editor {
    int llamadas = 0;
    uint16_t grupo = 0, portico = 0, tramosDelPortico = USHRT_MAX;
    uint16_t numTramos = 1;
    std::vector<double> a, b, c;
} s_editor;

void edita(obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t **tramos, rv_graba_flecha_t flecha,
           rv_siempre_t siempre, rv_graba_pretensado_t)
{
    s_editor.llamadas++;
    s_editor.grupo = grupo;
    s_editor.portico = portico;
    EXPECT_EQ(siempre(), 1);
    if (tramos != NULL && tramos[grupo] != NULL) s_editor.tramosDelPortico = tramos[grupo][portico - 1];
    // the arrays are exactly numTramos long: reading past them is caught
    std::vector<double> a(s_editor.a), b(s_editor.b), c(s_editor.c);
    flecha(obra, grupo, portico, s_editor.numTramos, a.data(), b.data(), c.data());
}

class EditorDePorticos : public ModificaArmado {
protected:
    void SetUp() override
    {
        ModificaArmado::SetUp();
        rv_servicios_t s{};
        s.edita_portico = edita;
        rvserv_registra(&s);
        s_editor = Editor{};
        porticos();
    }
    static double flecha(double x, double y)
    {
        double total = 0, relacion = 0, totalSCU = 0, relSCU = 0;
        vi_flechas(viga_en(x, y), &total, &relacion, &totalSCU, &relSCU);
        return total;
    }
};

TEST_F(EditorDePorticos, LaPulsacionAbreElPorticoYGuardaLasFlechas)
{
    aliviga_t *al = alineacion(4.5, 2.5, 2, {1, 1});
    al->ntramos_calc = 1;
    s_editor.a = {0.012};
    s_editor.b = {0.02};
    s_editor.c = {3.0};
    EXPECT_EQ(pulsa(4.5, 2.5), "");
    EXPECT_EQ(s_editor.llamadas, 1);
    EXPECT_EQ(s_editor.grupo, 2);
    EXPECT_EQ(s_editor.portico, 2);
    EXPECT_EQ(s_editor.tramosDelPortico, 1);
    EXPECT_NEAR(flecha(4.5, 2.5), 0.012, 1e-9);
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    // a typed number opens its alignment's frame at span 1
    const int n = avi_numero_alineacion(al, ope_GrupoActual);
    ASSERT_GT(n, 0);
    s_editor.a = {0.02};
    planta_uni_t *pl = ope_GrupoActual;
    omaj_edita(al, NULL, &pl);
    EXPECT_EQ(s_editor.llamadas, 2);
    EXPECT_NEAR(flecha(4.5, 2.5), 0.020, 1e-9);
}

// A beam lying in two spans takes the values of the span with the larger
// |a|; a length the stored number cannot hold is refused and reported;
// spans the editor and the alignment do not share are left alone.
TEST_F(EditorDePorticos, LasFlechasDeVariosVanos)
{
    alineacion(3, 1, 1, {1, 1, 1, 1});   // A-C-B in both spans
    s_editor.numTramos = 2;
    s_editor.a = {0.01, -0.03};
    s_editor.b = {0.02, 0.04};
    s_editor.c = {2.5, 2.5};
    EXPECT_EQ(pulsa(3, 1), "");
    EXPECT_NEAR(flecha(3, 1), -0.03, 1e-9);
    // c of 150 m: refused, the stored values kept
    s_editor.a = {0.05, 0.05};
    s_editor.c = {150, 150};
    EXPECT_NE(pulsa(3, 1).find("Las flechas"), std::string::npos);
    EXPECT_NEAR(flecha(3, 1), -0.03, 1e-9);
    // the editor gives one span for an alignment of two: only that one
    s_editor.numTramos = 1;
    s_editor.a = {0.07};
    s_editor.b = {0.0};
    s_editor.c = {2.5};
    cajas_mostradas.clear();
    EXPECT_NE(pulsa(3, 1).find("mismos vanos"), std::string::npos);   // the mismatch is reported
    EXPECT_NEAR(flecha(3, 1), 0.07, 1e-9);
}

// The pointer highlights the alignment under it, keeps it along the same
// alignment, moves to a wall's beams, and survives a rebuild of the
// alignments (the highlight is taken off before the old ones are freed).
TEST_F(ModificaArmado, ElResaltadoSigueAlPunteroYSobreviveALaRegeneracion)
{
    const uint16_t id = muro();   // group 1 current now, with the wall's beam
    avi_rehacer_alineaciones(ope_GrupoActual, 0);
    const punto_t cd{4.5, 2.5}, acb{3, 1}, otra{3, 4}, pared{1, 2.5};
    omaj_marca_cursor(&cd, ope_GrupoActual);
    aliviga_t *al = (aliviga_t *)vi_aliviga(viga_en(4.5, 2.5));
    ASSERT_NE(al, nullptr);
    EXPECT_EQ(omaj_alineacion_marcada(), al);
    omaj_marca_cursor(&acb, ope_GrupoActual);
    aliviga_t *al2 = (aliviga_t *)vi_aliviga(viga_en(3, 1));
    EXPECT_EQ(omaj_alineacion_marcada(), al2);
    omaj_marca_cursor(&otra, ope_GrupoActual);   // C-B: the same alignment as A-C
    EXPECT_EQ(omaj_alineacion_marcada(), (aliviga_t *)vi_aliviga(viga_en(3, 4)));
    omaj_marca_cursor(&pared, ope_GrupoActual);
    EXPECT_EQ(omaj_muro_marcado(), id);
    EXPECT_EQ(omaj_alineacion_marcada(), nullptr);
    omaj_marca_cursor(&cd, ope_GrupoActual);
    EXPECT_EQ(omaj_muro_marcado(), USHRT_MAX);
    // the beams changed: the next move rebuilds the alignments first
    pl_asigna_rehacer_alivigas(ope_GrupoActual, 1);
    omaj_marca_cursor(&acb, ope_GrupoActual);
    EXPECT_EQ(omaj_alineacion_marcada(), (aliviga_t *)vi_aliviga(viga_en(3, 1)));
    omaj_marca_cursor(NULL, ope_GrupoActual);
    EXPECT_EQ(omaj_alineacion_marcada(), nullptr);
    // a wall beam of a job not calculated
    EXPECT_NE(pulsa(1, 2.5).find(texto(1428)), std::string::npos);
}

}   // namespace

// Ending the operation for a row that does not work on alignments sends
// them to their work file; the next pointer move brings them back.
TEST_F(ModificaArmado, AlTerminarLasAlineacionesVanASuFicheroYElPunteroLasTrae)
{
    carpeta_de_trabajo();
    planta_uni_t *pl = ope_GrupoActual;
    avi_rehacer_alineaciones(pl, 0);
    const uint32_t n = arr_GetNumElementos(pl_alivigas(pl));
    EXPECT_EQ(omaj_modifica_armado('0', -1, pl), -1);
    EXPECT_EQ(ovt_estado(pl), OVT_ALIVIGAS_FUERA);
    EXPECT_EQ(ovt_num_alivigas(pl), n);
    const punto_t cd{4.5, 2.5};
    omaj_marca_cursor(&cd, pl);
    EXPECT_EQ(ovt_estado(pl), OVT_VIGUETAS_FUERA);
    ASSERT_NE(omaj_alineacion_marcada(), nullptr);
    EXPECT_EQ(omaj_alineacion_marcada(), (aliviga_t *)vi_aliviga(viga_en(4.5, 2.5)));
    omaj_marca_cursor(NULL, pl);
    ovt_recupera(pl);
}
