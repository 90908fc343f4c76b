// Tests of copying a column type's pieces and reinforcement: the model
// spread to its type, the longest lap given to every column of the type,
// and a type assigned to a column for one floor or the whole column, with
// its refusals, its undo on a failed check and the schedule kept right.
#include "cuadcopi.h"
#include "dgedarm.h"

#include <map>
#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "obranom.h"
#include "tipos_prueba.h"

namespace {

// The compliance check and the redesign as the test sets them: columns
// listed in s_falla do not comply, and their check lengthens their corner
// laps (a failing check keeps the laps it computed) or, with s_cambia_estribos,
// designs their ties again.
std::map<uint16_t, bool> s_falla;
bool s_cambia_estribos;
int s_comprobados, s_redisenyados;

BOOL comprueba(obra_t *obra, const cuadtipo_calculo_t *, pilar_t *pilar)
{
    s_comprobados++;
    const uint16_t i = (uint16_t)(pilar - obra->pilar);
    if (!s_falla[i]) return CIERTO;
    for (uint16_t t = 0; t < obtramo_num_tramos(pilar); t++) {
        tramo_result_t *r = obtramo_resultado(pilar, t);
        if (s_cambia_estribos)
            r->rr.estrR.separacion = 0.10;
        else
            r->rr.esq.solape += 0.2;
    }
    return FALSO;
}

BOOL redimensiona(obra_t *, const cuadtipo_calculo_t *, pilar_t *)
{
    s_redisenyados++;
    return CIERTO;
}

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

class Copias : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        ventanas_arranca();
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);   // the boxes' texts
        di_PonObservador(responde, nullptr);
        s_teclas.clear();
        s_cajas.clear();
        s_ultima = nullptr;
        s_falla.clear();
        s_cambia_estribos = false;
        s_comprobados = s_redisenyados = 0;
        cuadtipo_servicios_t s{};
        s.comprueba_pilar = comprueba;
        s.redimensiona_pilar = redimensiona;
        cuadtipo_registra_servicios(&s);
    }
    void TearDown() override
    {
        cuadpil_libera(&c);
        ventanas_para();
        ObraTipos::TearDown();
    }
    void crea()
    {
        cuadpil_crea(&o, NULL, &c);
        s_comprobados = 0;
        comprueba_reglas(c);
    }
    void pieza(uint16_t p, uint16_t k, descpiez_t *nueva)
    {
        descpiez_libera(o.pilar[p].planta[k].pieza, NULL, 0);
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
    crea();
    const std::string antes = huellas();
    cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, 1, CIERTO, CIERTO);
    cuadpil_asigna_tipo_planta(&o, &c, NULL, 0, 1, 0, CIERTO, CIERTO);
    EXPECT_EQ(huellas(), antes);
    EXPECT_EQ(cajas(), "");
    EXPECT_EQ(s_comprobados, 0);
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
            pieza(p, 0, descpiez_crea_circulo(0.40));
            for (tramo_result_t *r : {tramo(p, 0), &o.pilar[p].result->arranque}) {
                *r = tramo_result_t{};
                r->tipoPil = DESCPIEZ_CIRCULO;
                r->rc.barras = {6, 2, 0.5};
                r->rc.estrC = {1, 0, 0.2};
            }
        }
        crea();
        const std::string antes = huellas();
        const auto tipos_antes = tipos(c);
        if (k.una_planta)
            cuadpil_asigna_tipo_planta(&o, &c, NULL, 0, p, 0, k.geometria, k.armado);
        else
            cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, p, k.geometria, k.armado);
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
        EXPECT_EQ(s_comprobados, 0);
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
    tramo(p, 0)->rr.esq.indDiam = 4;   // another type
    crea();
    s_falla[p] = true;   // its check fails and lengthens its laps
    const std::string antes = huellas();
    const auto tipos_antes = tipos(c);
    s_teclas = {PLAT_VK_RETURN};   // yes: undo
    cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, p, FALSO, CIERTO);
    EXPECT_NE(s_cajas[0].find("P3"), std::string::npos);   // the question names the column
    EXPECT_EQ(huellas(), antes);   // the model's laps too
    EXPECT_EQ(tipos(c), tipos_antes);
    // One floor, the same.
    s_teclas = {PLAT_VK_RETURN};   // yes: undo
    cuadpil_asigna_tipo_planta(&o, &c, NULL, 0, p, 1, FALSO, CIERTO);
    EXPECT_EQ(huellas(), antes);
    EXPECT_EQ(tipos(c), tipos_antes);
}

TEST_F(Copias, SinDeshacerElSolapeMasLargoPasaATodoElTipo)
{
    columna({1});
    columna({1});
    const uint16_t p = columna({1});
    tramo(p, 0)->rr.esq.indDiam = 4;
    crea();
    s_falla[p] = true;
    s_teclas = {PLAT_VK_ESCAPE};   // no: keep it
    cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, p, FALSO, CIERTO);
    // The column keeps the model's bars with its longer lap, which the
    // model and the other column of the type now take too: one type.
    for (uint16_t i = 0; i < 3; i++) {
        EXPECT_EQ(tramo(i, 0)->rr.esq.indDiam, 2) << i;
        EXPECT_NEAR(tramo(i, 0)->rr.esq.solape, 0.70, 1e-9) << i;
    }
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 2}}));
    EXPECT_EQ(flags(c)[0][2], FALSO);
    comprueba_reglas(c);
}

TEST_F(Copias, NoQuedarIgualAlModeloDejaElPilarComoEstaba)
{
    columna({1});
    const uint16_t p = columna({1}, 0, 0.40);
    crea();
    s_falla[p] = true;
    s_cambia_estribos = true;   // the failed check designs its ties again
    const std::string antes = huellas();
    const auto tipos_antes = tipos(c);
    cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, p, CIERTO, CIERTO);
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
    tramo(p, 1)->rr.esq.indDiam = 4;
    crea();
    ASSERT_EQ(c.numTiposPilares, 2);
    cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, p, CIERTO, CIERTO);
    EXPECT_EQ(cajas(), "");
    EXPECT_EQ(huella_pilar(p), huella_pilar(0));
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 2}}));
    EXPECT_EQ(s_comprobados, 1);
    EXPECT_EQ(s_redisenyados, 0);
    // The pieces alone: the column is designed again, not checked.
    const uint16_t q = columna({1, 1}, 0, 0.45);
    cuadpil_anyade_pilar(&o, &c, q, CIERTO);
    cuadpil_asigna_tipo_pilar(&o, &c, NULL, 0, q, CIERTO, FALSO);
    EXPECT_EQ(s_redisenyados, 1);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[0].pieza), 0.30, 1e-9);
    comprueba_reglas(c);
}

TEST_F(Copias, LaPiezaDeUnaPlantaAjustaLasDemasYRedisenyaElPilar)
{
    columna({1, 1, 1}, 0, 0.40);   // the model: 0.40 wide
    tramo(0, 1)->rr.esq.indDiam = 4;
    const uint16_t p = columna({1, 1, 1});
    crea();
    // Only the bottom floor's piece: no other floor has to change, the
    // column is still designed again.
    cuadpil_asigna_tipo_planta(&o, &c, NULL, 0, p, 0, CIERTO, FALSO);
    EXPECT_EQ(s_redisenyados, 1);
    EXPECT_EQ(s_comprobados, 0);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[p].planta[0].pieza), 0.40, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[p].planta[1].pieza), 0.30, 1e-9);
    EXPECT_EQ(tramo(p, 0)->rr.esq.numBarras, 4);   // the start keeps its bars
    // The middle floor with its bars on a column of 0.30: the floor below
    // grows, the column is designed again and the floor copied once more.
    const uint16_t q = columna({1, 1, 1});
    cuadpil_anyade_pilar(&o, &c, q, CIERTO);
    cuadpil_asigna_tipo_planta(&o, &c, NULL, cuadpil_tipo_de_pilar(&c, 0), q, 1, CIERTO, CIERTO);
    EXPECT_EQ(s_redisenyados, 2);
    EXPECT_EQ(s_comprobados, 0);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[0].pieza), 0.40, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[1].pieza), 0.40, 1e-9);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[2].pieza), 0.30, 1e-9);
    EXPECT_EQ(tramo(q, 1)->rr.esq.indDiam, 4);
    comprueba_reglas(c);
}

TEST_F(Copias, ExtenderElModeloYUnTramoATodoSuTipo)
{
    for (int i = 0; i < 3; i++) columna({1, 1});
    crea();
    ASSERT_EQ(c.numTiposPilares, 1);
    // The model edited: its bars and a tie layout go to the others.
    tramo(0, 1)->rr.esq.indDiam = 4;
    tramo(0, 1)->rr.disp_cercos = cercos({1, 2, 3, 4});
    s_falla[2] = true;
    cuadpil_iguala_tipo(&o, &c, NULL, 0, 0, CIERTO);
    EXPECT_EQ(huella_pilar(1), huella_pilar(0));
    EXPECT_EQ(flags(c)[0], (std::vector<int16_t>{CIERTO, CIERTO, FALSO}));   // the model's flag is the caller's
    cuadpil_comprueba_tipo(&o, &c, NULL, 0);
    EXPECT_EQ(flags(c)[0], (std::vector<int16_t>{CIERTO, CIERTO, FALSO}));
    // One span record, and the start.
    s_falla.clear();
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_RECTANGULO;
    r.rr.esq = {4, 1, 0.3};
    r.rr.estrR = {1, 0, 0.1};
    r.rr.disp_cercos = cercos({1, 3});
    cuadpil_copia_tramo_a_tipo(&o, &c, NULL, 0, 0, &r, 0, CIERTO);
    cuadpil_copia_tramo_a_tipo(&o, &c, NULL, 0, USHRT_MAX, &r, 0, FALSO);
    for (uint16_t i = 1; i < 3; i++) {
        EXPECT_EQ(huella_tramo(tramo(i, 0)), huella_tramo(&r)) << i;
        EXPECT_EQ(huella_tramo(&o.pilar[i].result->arranque), huella_tramo(&r)) << i;
    }
    EXPECT_NE(huella_tramo(tramo(0, 0)), huella_tramo(&r));   // the model's own record is the caller's
    EXPECT_EQ(flags(c)[0], (std::vector<int16_t>{CIERTO, CIERTO, CIERTO}));
    dgedarm_libera_armado_tramo(&o, &r);
}

TEST_F(Copias, ElSolapeMasLargoDeUnaPlantaPasaATodoElTipo)
{
    for (int i = 0; i < 3; i++) columna({1, 1});
    for (uint16_t i = 0; i < 3; i++) tramo(i, 1)->rr.caraX = {2, 1, 0.5};
    crea();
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
