// Tests of copying a column type's pieces and reinforcement: the model
// spread to its type, the longest lap given to every column of the type,
// and a type assigned to a column for one floor or the whole column, with
// its refusals, its undo on a failed check and the schedule kept right.
// The columns are designed from their forces files and checked by the
// design itself: a column fails its check when its corner laps are shorter
// than the design asks (the failed check keeps the laps it computed) or
// when its forces are far above what its bars carry.
#include "cuadcopi.h"
#include "dgedarm.h"
#include "cuadpil.h"

#include <set>
#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "diseno_prueba.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "linmens.h"
#include "obranom.h"
#include "tipos_prueba.h"

namespace {

// Boxes answered at their first event with the next key of s_teclas (Enter
// when none is left: the first button, yes); the text of each box kept.
std::vector<uint16_t> s_teclas;
std::vector<std::string> s_cajas;
qdlog s_ultima;
int16_t responde(qdlog d, qevt)
{
    if (d != s_ultima) {
        s_ultima = d;
        const infoDlog_t *info = static_cast<const infoDlog_t *>(dlg_GetDatosExtraDlog(d));
        s_cajas.push_back(info != nullptr && info->ptxt != nullptr ? info->ptxt : "");
        plat_entrada_tecla(s_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : s_teclas.front());
        if (!s_teclas.empty()) s_teclas.erase(s_teclas.begin());
    }
    return 1;
}

std::string cajas()
{
    std::string r;
    for (const std::string &t : s_cajas) r += t + "\n";
    return r;
}

class Copias : public ObraDisenoSobre<ObraTipos>, protected FicherosEsfuerzos {
protected:
    void SetUp() override
    {
        ObraDisenoSobre<ObraTipos>::SetUp();
        cuadtipo_registra_servicios(NULL);
        lm_MensajeColor("", 15, 1);
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
        ventanas_arranca();
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);   // the boxes' texts
        di_PonObservador(responde, nullptr);
        s_teclas.clear();
        s_cajas.clear();
        s_ultima = nullptr;
    }
    void TearDown() override
    {
        cuadpil_libera(&c);
        cierra_esfuerzos();
        ventanas_para();
        ObraDisenoSobre<ObraTipos>::TearDown();
    }
    // The job's columns designed from light forces (one set a span), the
    // forces files opened for the checks.
    void disena_todo() { disena_columnas(esfuerzos({})); abre_esfuerzos(o.nombre); }
    // The forces files written again, the columns listed carrying far more
    // than their designed bars.
    void carga(std::set<uint16_t> pesados) { escribe_esfuerzos(esfuerzos(pesados)); abre_esfuerzos(o.nombre); }
    std::vector<std::vector<sets_t>> esfuerzos(const std::set<uint16_t> &pesados)
    {
        std::vector<std::vector<sets_t>> r;
        for (uint16_t p = 0; p < o.numPilares; p++)
            r.push_back(std::vector<sets_t>(obtramo_num_tramos(&o.pilar[p]),
                                            pesados.count(p) ? sets_t{{400, 20, 20}} : sets_t{{4, 0.2, 0.1}}));
        return r;
    }
    // The corner lap of a column's lower span (whose bars lap on those of
    // the span above) set short of what the design asks.
    void acorta(uint16_t p) { tramo(p, 0)->rr.esq.solape = 0.16; }
    // The schedule built and, checking, every flag read at once: the tests
    // below change records and forces behind the schedule's back, after the
    // checks.
    void crea(bool comprobando = true)
    {
        cuadpil_crea(&o, comprobando ? &calculo : NULL, &c);
        if (comprobando) flags(c);
        comprueba_reglas(c);
    }
    void pieza(uint16_t p, uint16_t k, descpiez_t *nueva)
    {
        descpiez_libera(o.pilar[p].planta[k].pieza, NULL);
        o.pilar[p].planta[k].pieza = nueva;
    }
    // The whole job's columns as bytes.
    std::string huellas()
    {
        std::string h;
        for (uint16_t p = 0; p < o.numPilares; p++) h += huella_pilar(p) + "\n";
        return h;
    }
    cuadro_pilares_t c{};
};

TEST_F(Copias, AsignarAUnPilarSuPropioTipoNoHaceNada)
{
    columna({1});
    columna({1});
    disena_todo();
    crea();
    carga({1});   // checked, column 1 would fail and ask to undo
    const std::string antes = huellas();
    cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, 1, CIERTO, CIERTO);
    cuadpil_asigna_tipo_planta(&o, &c, &calculo, 0, 1, 0, CIERTO, CIERTO);
    EXPECT_EQ(huellas(), antes);
    EXPECT_EQ(cajas(), "");
}

// Assignments refused: the box shown, the job and the schedule unchanged.
struct CasoRechazo {
    const char *nombre;
    std::vector<uint16_t> modelo, pilar;
    uint16_t primeraModelo;
    bool circular;           // the column circular, the model rectangular
    bool una_planta;         // assigned at story 0 only
    BOOL geometria, armado;
    uint16_t texto;
};

TEST_F(Copias, LasAsignacionesRehusadasNoCambianNada)
{
    const CasoRechazo casos[] = {
        {"otras plantas", {1}, {1}, 1, false, false, CIERTO, CIERTO, 1560},
        {"otro numero de tramos", {2, 1}, {1, 1}, 0, false, false, FALSO, CIERTO, 1561},
        {"otros tramos en una planta", {2, 1}, {1, 2}, 0, false, false, FALSO, CIERTO, 1562},
        {"otros tramos en la planta asignada", {2, 1}, {1, 2}, 0, false, true, CIERTO, CIERTO, 1562},
        {"solo armado a un pilar circular", {1}, {1}, 0, true, false, FALSO, CIERTO, 1653},
        {"solo armado de una planta a un pilar circular", {1}, {1}, 0, true, true, FALSO, CIERTO, 1653},
    };
    for (const CasoRechazo &k : casos) {
        SCOPED_TRACE(k.nombre);
        columna(k.modelo, k.primeraModelo, 0.40);
        const uint16_t p = columna(k.pilar);
        if (k.circular) {
            pieza(p, 0, descpiez_crea_hormigon_circular(0.40));
            for (tramo_result_t *r : {tramo(p, 0), &o.pilar[p].result->arranque}) {
                dgedarm_libera_armado_tramo(&o, r);
                *r = tramo_result_t{};
                r->tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
                r->rc.barras = {6, 2, 0.5};
                r->rc.estrC = {1, 0, 0.2};
            }
        }
        crea(false);
        carga({p});   // a check would fail and ask to undo: a second box
        const std::string antes = huellas();
        const auto tipos_antes = tipos(c);
        if (k.una_planta)
            cuadpil_asigna_tipo_planta(&o, &c, &calculo, 0, p, 0, k.geometria, k.armado);
        else
            cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, p, k.geometria, k.armado);
        EXPECT_EQ(huellas(), antes);
        EXPECT_EQ(tipos(c), tipos_antes);
        ASSERT_EQ(s_cajas.size(), 1u);
        std::string esperado = msg_texto("/usr/VELK/Q8W/ENTPIL2", k.texto);
        if (k.texto == 1562) {   // the floor shown: floor 1, the first story's
            char *n = obra_nombre_planta(&o, 1);
            esperado.replace(esperado.find("%s"), 2, n);
            cad_libera(n);
        }
        EXPECT_NE(s_cajas[0].find(esperado), std::string::npos) << s_cajas[0] << " / " << esperado;
        cuadpil_libera(&c);
        TearDown();
        SetUp();
    }
}

TEST_F(Copias, DeshacerTrasNoCumplirDejaPilarYCuadroComoEstaban)
{
    columna({1, 1});
    columna({1, 1});
    const uint16_t p = columna({1, 1});
    disena_todo();
    tramo(p, 0)->rr.esq.indDiam = (BYTE)diams[2];   // another type
    crea();
    acorta(0);   // the model's laps short (after the schedule's check, which
    acorta(1);   // would put them right): the copy keeps its own longer ones
    carga({p});   // its check fails: far more than the model's bars carry
    const std::string antes = huellas();
    const auto tipos_antes = tipos(c);
    s_teclas = {PLAT_VK_RETURN};   // yes: undo
    cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, p, FALSO, CIERTO);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("P3"), std::string::npos);   // the question names the column
    EXPECT_EQ(huellas(), antes);   // the model's laps too
    EXPECT_EQ(tipos(c), tipos_antes);
    // One floor, the same.
    s_teclas = {PLAT_VK_RETURN};   // yes: undo
    cuadpil_asigna_tipo_planta(&o, &c, &calculo, 0, p, 1, FALSO, CIERTO);
    EXPECT_EQ(s_cajas.size(), 2u);
    EXPECT_EQ(huellas(), antes);
    EXPECT_EQ(tipos(c), tipos_antes);
}

TEST_F(Copias, SinDeshacerElSolapeMasLargoPasaATodoElTipo)
{
    columna({1, 1});
    columna({1, 1});
    const uint16_t p = columna({1, 1});
    disena_todo();
    const BYTE diam = tramo(0, 0)->rr.esq.indDiam;
    const double solape = tramo(0, 0)->rr.esq.solape;   // the lap the design asks
    ASSERT_GT(solape, 0.20);
    tramo(p, 0)->rr.esq.indDiam = (BYTE)diams[2];
    crea();
    acorta(0);   // the model's laps short (after the schedule's check, which
    acorta(1);   // would put them right): the copy keeps its own longer ones
    carga({p});   // its check fails
    s_teclas = {PLAT_VK_ESCAPE};   // no: keep it
    cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, p, FALSO, CIERTO);
    ASSERT_EQ(s_cajas.size(), 1u);   // the undo question
    // The column keeps the model's bars with the lap its check computed,
    // which the model and the other column of the type now take too: one type.
    for (uint16_t i = 0; i < 3; i++) {
        EXPECT_EQ(tramo(i, 0)->rr.esq.indDiam, diam) << i;
        EXPECT_NEAR(tramo(i, 0)->rr.esq.solape, solape, 1e-9) << i;
    }
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 2}}));
    EXPECT_EQ(flags(c)[0][2], FALSO);
    comprueba_reglas(c);
}

TEST_F(Copias, NoQuedarIgualAlModeloDejaElPilarComoEstaba)
{
    columna({1, 1});
    const uint16_t p = columna({1, 1}, 0, 0.40);
    disena_todo();
    crea();
    acorta(0);   // the model's lap short: the copy's check fails and keeps the lap it computed
    const std::string antes = huellas();
    const auto tipos_antes = tipos(c);
    cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, p, CIERTO, CIERTO);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find(msg_texto("/usr/VELK/Q8W/ENTPIL2", 1621)), std::string::npos);
    EXPECT_EQ(huellas(), antes);
    EXPECT_EQ(tipos(c), tipos_antes);
    comprueba_reglas(c);
}

TEST_F(Copias, AsignarElTipoEnteroLoUneAlTipoDelModelo)
{
    columna({1, 1});
    columna({1, 1});
    const uint16_t p = columna({1, 1}, 0, 0.40);
    disena_todo();
    tramo(p, 1)->rr.esq.indDiam = (BYTE)diams[2];
    crea();
    ASSERT_EQ(c.numTiposPilares, 2);
    cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, p, CIERTO, CIERTO);
    EXPECT_EQ(cajas(), "");   // it complies: no question
    EXPECT_EQ(huella_pilar(p), huella_pilar(0));
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 2}}));
    EXPECT_EQ(flags(c)[0][2], CIERTO);
    // The pieces alone: the column is designed again from its forces (its
    // hand-made bars give way to the model's designed ones), not checked.
    const uint16_t q = columna({1, 1}, 0, 0.45);
    carga({});
    cuadpil_anyade_pilar(&o, &c, q, CIERTO);
    cuadpil_asigna_tipo_pilar(&o, &c, &calculo, 0, q, CIERTO, FALSO);
    EXPECT_EQ(cajas(), "");
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[0].pieza), 0.30, 1e-9);
    EXPECT_EQ(huella_pilar(q), huella_pilar(0));
    comprueba_reglas(c);
}

TEST_F(Copias, LaPiezaDeUnaPlantaAjustaLasDemasYRedisenyaElPilar)
{
    columna({1, 1, 1}, 0, 0.40);   // the model: 0.40 wide
    const uint16_t p = columna({1, 1, 1});
    disena_todo();
    const BYTE diam = tramo(p, 2)->rr.esq.indDiam;
    const double solape = tramo(p, 2)->rr.esq.solape;   // what the design gives the top span
    tramo(0, 1)->rr.esq.indDiam = (BYTE)diams[2];
    crea();
    tramo(p, 2)->rr.esq.solape = 0.90;   // stale: a redesign puts it back
    // Only the bottom floor's piece: no other floor has to change, the
    // column is still designed again.
    cuadpil_asigna_tipo_planta(&o, &c, &calculo, 0, p, 0, CIERTO, FALSO);
    EXPECT_EQ(cajas(), "");
    EXPECT_NEAR(tramo(p, 2)->rr.esq.solape, solape, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[p].planta[0].pieza), 0.40, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[p].planta[1].pieza), 0.30, 1e-9);
    EXPECT_EQ(tramo(p, 0)->rr.esq.numBarras, 4);   // the start keeps its bars
    // The middle floor with its bars on a column of 0.30: the floor below
    // grows, the column is designed again (its hand-made top span too) and
    // the floor copied once more.
    const uint16_t q = columna({1, 1, 1});
    carga({});
    cuadpil_anyade_pilar(&o, &c, q, CIERTO);
    cuadpil_asigna_tipo_planta(&o, &c, &calculo, cuadpil_tipo_de_pilar(&c, 0), q, 1, CIERTO, CIERTO);
    EXPECT_EQ(cajas(), "");
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[0].pieza), 0.40, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[1].pieza), 0.40, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[2].pieza), 0.30, 1e-9);
    EXPECT_EQ(tramo(q, 1)->rr.esq.indDiam, diams[2]);
    EXPECT_EQ(tramo(q, 2)->rr.esq.indDiam, diam);
    EXPECT_NEAR(tramo(q, 2)->rr.esq.solape, solape, 1e-9);
    comprueba_reglas(c);
}

// A rectangle's bars, ties and tie layout as text (the design's check
// rewrites records field by field, so their padding is no measure).
static std::string armado(const tramo_result_t *r)
{
    std::string h;
    for (const grupo_barras_t &g : {r->rr.esq, r->rr.caraX, r->rr.caraY})
        h += std::to_string(g.numBarras) + "/" + std::to_string(g.indDiam) + "/" + std::to_string(g.solape) + " ";
    h += std::to_string(r->rr.estrR.indDiam) + "/" + std::to_string(r->rr.estrR.separacion) + " " +
         std::to_string(r->insuficiente) + std::to_string(r->continua);
    if (const disp_cercos_t *d = r->rr.disp_cercos)
        for (uint8_t i = 0; i < d->numCercos; i++) h += "|" + std::string((const char *)d->cerco[i].barra, d->cerco[i].numBarras);
    return h;
}

TEST_F(Copias, ExtenderElModeloYUnTramoATodoSuTipo)
{
    for (int i = 0; i < 3; i++) columna({1, 1});
    disena_todo();
    crea();
    ASSERT_EQ(c.numTiposPilares, 1);
    // The model edited: its bars and a tie layout go to the others (laps
    // long enough for the larger bars).
    tramo(0, 1)->rr.esq.indDiam = (BYTE)diams[2];
    tramo(0, 1)->rr.esq.solape = 1.5;
    tabla_libera_disp_cercos(tramo(0, 1)->rr.disp_cercos);
    tramo(0, 1)->rr.disp_cercos = cercos({1, 2, 3, 4});
    carga({2});   // column 2 carries far more than the bars
    cuadpil_iguala_tipo(&o, &c, &calculo, 0, 0, CIERTO);
    EXPECT_EQ(huella_pilar(1), huella_pilar(0));
    EXPECT_EQ(huella_pilar(2), huella_pilar(0));   // a failed check leaves the copy as copied
    EXPECT_EQ(flags(c)[0], (std::vector<int16_t>{CIERTO, CIERTO, FALSO}));   // the model's flag is the caller's
    cuadpil_comprueba_tipo(&o, &c, &calculo, 0);
    EXPECT_EQ(flags(c)[0], (std::vector<int16_t>{CIERTO, CIERTO, FALSO}));
    // One span record, and the start.
    carga({});
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r.rr.esq = {4, (BYTE)diams[1], 1.5};
    r.rr.estrR = {1, (BYTE)diams[0], 0.1};
    r.rr.disp_cercos = cercos({1, 3});
    cuadpil_copia_tramo_a_tipo(&o, &c, &calculo, 0, 0, &r, 0, CIERTO);
    cuadpil_copia_tramo_a_tipo(&o, &c, &calculo, 0, USHRT_MAX, &r, 0, FALSO);
    for (uint16_t i = 1; i < 3; i++) {
        EXPECT_EQ(armado(tramo(i, 0)), armado(&r)) << i;
        EXPECT_EQ(armado(&o.pilar[i].result->arranque), armado(&r)) << i;
    }
    EXPECT_NE(armado(tramo(0, 0)), armado(&r));   // the model's own record is the caller's
    EXPECT_EQ(flags(c)[0], (std::vector<int16_t>{CIERTO, CIERTO, CIERTO}));
    dgedarm_libera_armado_tramo(&o, &r);
}

TEST_F(Copias, ElSolapeMasLargoDeUnaPlantaPasaATodoElTipo)
{
    for (int i = 0; i < 3; i++) columna({1, 1});
    for (uint16_t i = 0; i < 3; i++) tramo(i, 1)->rr.caraX = {2, 1, 0.5};
    crea(false);
    // Column 1's check asked for a longer face lap at floor 2, and a corner
    // lap shorter than the model's.
    tramo(1, 1)->rr.caraX.solape = 0.65;
    tramo(1, 1)->rr.esq.solape = 0.40;
    cuadpil_iguala_solapes_planta(&o, &c.tipoPilar[0], &o.pilar[1], 1);
    for (uint16_t i = 0; i < 3; i++) {
        EXPECT_NEAR(tramo(i, 1)->rr.caraX.solape, 0.65, 1e-9) << i;
        EXPECT_NEAR(tramo(i, 1)->rr.esq.solape, i == 1 ? 0.40 : 0.50, 1e-9) << i;
        EXPECT_NEAR(tramo(i, 0)->rr.caraX.solape, 0.0, 1e-9) << i;   // the other floor untouched
    }
}

}   // namespace

namespace {

// The schedule checks a column when its flag is first read.  Over a
// designed job (five equal columns, one then given a corner lap shorter
// than the design's, whose failed check keeps the laps it computed, one
// carrying far more than its bars; a column of another piece), every flag
// read later is the flag a check of each column in job order at build time
// gave, and the columns end with the records that check left; after the
// model's records reach its type while its flags are still pending, the
// same holds.
class CuadroPerezoso : public Copias {
protected:
    void SetUp() override
    {
        Copias::SetUp();
        for (int i = 0; i < 5; i++) columna({1, 1});
        columna({1, 1}, 0, 0.40);
        disena_todo();
        for (uint16_t p = 0; p < o.numPilares; p++) diseno.push_back(dgedarm_guarda_pilar(&o, &o.pilar[p]));
    }
    void TearDown() override
    {
        for (dgedarm_guarda_t *g : diseno) dgedarm_libera_guarda(&o, &g);
        cuadpil_libera(&ref);
        Copias::TearDown();
    }
    // Every column back to its designed records.
    void vuelve_al_diseno()
    {
        for (uint16_t p = 0; p < o.numPilares; p++) ASSERT_TRUE(dgedarm_restaura_pilar(&o, &o.pilar[p], diseno[p]));
    }
    void crea_sin_leer()
    {
        cuadpil_crea(&o, &calculo, &c);
        comprueba_reglas(c);
    }
    // The schedule as built when it checked every column first.
    void crea_comprobando_todo()
    {
        cuadpil_libera(&ref);
        for (uint16_t p = 0; p < o.numPilares; p++)
            cuadpil_anyade_pilar(&o, &ref, p, cuadpil_comprueba_pilar(&o, fEsf, fEnv, &o.pilar[p]));
    }
    // Each column's flag, in column order, and its records.
    std::vector<int16_t> por_pilar(cuadro_pilares_t &cu)
    {
        std::vector<int16_t> r;
        for (uint16_t p = 0; p < o.numPilares; p++) r.push_back(cuadpil_cumple_pilar(&cu, p));
        return r;
    }
    // The model's lower span, its corner lap made short, copied to its type
    // as a change that asks no check.  The model is the dialog's current
    // column, whose flag was read when it became current.
    void lap_corto_al_tipo(cuadro_pilares_t &cu)
    {
        cuadpil_cumple_pilar(&cu, 0);
        acorta(0);
        cuadpil_copia_tramo_a_tipo(&o, &cu, &calculo, cuadpil_tipo_de_pilar(&cu, 0), 0, tramo(0, 0), 0, FALSO);
    }
    std::vector<dgedarm_guarda_t *> diseno;
    cuadro_pilares_t ref{};
};

TEST_F(CuadroPerezoso, LasMarcasLeidasSonLasDeComprobarAlCrear)
{
    acorta(2);
    carga({3});
    const std::string guardado = huellas();
    crea_comprobando_todo();
    const std::vector<int16_t> antes = por_pilar(ref);
    const std::string comprobado = huellas();
    EXPECT_EQ(antes, (std::vector<int16_t>{CIERTO, CIERTO, FALSO, FALSO, CIERTO, CIERTO}));
    EXPECT_NE(comprobado, guardado);   // the failed checks left their own laps or ties

    vuelve_al_diseno();
    acorta(2);
    EXPECT_EQ(huellas(), guardado);
    crea_sin_leer();
    // nothing checked yet: every flag pending, every record as stored
    for (uint16_t t = 0; t < c.numTiposPilares; t++)
        for (uint16_t i = 0; i < c.tipoPilar[t].numPilaresTipo; i++)
            EXPECT_EQ(c.tipoPilar[t].cumpleArmado[i], CUADTIPO_SIN_COMPROBAR);
    EXPECT_EQ(huellas(), guardado);
    // grouped on the records as stored: the short laps make a type apart
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 3, 4}, {2}, {5}}));
    EXPECT_EQ(por_pilar(c), antes);
    EXPECT_EQ(huellas(), comprobado);
    EXPECT_EQ(por_pilar(c), antes);   // remembered: read again, the same
    comprueba_reglas(c);
}

TEST_F(CuadroPerezoso, TrasCopiarAlTipoConMarcasPendientes)
{
    carga({3});
    crea_comprobando_todo();
    const auto tiposAntes = tipos(ref);
    lap_corto_al_tipo(ref);
    const std::vector<int16_t> sinComprobar = por_pilar(ref);
    const std::string copiado = huellas();
    cuadpil_comprueba_tipo(&o, &ref, &calculo, cuadpil_tipo_de_pilar(&ref, 0));
    const std::vector<int16_t> comprobado = por_pilar(ref);
    const std::string trasComprobar = huellas();
    // a change that asks no check keeps the flags; checked, the short laps fail
    EXPECT_EQ(sinComprobar, (std::vector<int16_t>{CIERTO, CIERTO, CIERTO, FALSO, CIERTO, CIERTO}));
    EXPECT_EQ(comprobado, (std::vector<int16_t>{FALSO, FALSO, FALSO, FALSO, FALSO, CIERTO}));

    vuelve_al_diseno();
    crea_sin_leer();
    EXPECT_EQ(tipos(c), tiposAntes);   // a job as designed: the same types
    lap_corto_al_tipo(c);              // no flag read before the copy
    EXPECT_EQ(por_pilar(c), sinComprobar);
    EXPECT_EQ(huellas(), copiado);
    cuadpil_comprueba_tipo(&o, &c, &calculo, cuadpil_tipo_de_pilar(&c, 0));
    EXPECT_EQ(por_pilar(c), comprobado);
    EXPECT_EQ(huellas(), trasComprobar);
}

}  // namespace
