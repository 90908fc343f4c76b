// chkobras.cpp - check scripts (see chkobras.h).
#define MODULO_FUENTE "chkobras (ENTPIL2)"
#include "chkobras.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "datcalc.h"
#include "ep2menu.h"
#include "fobra.h"
#include "imp_exp.h"
#include "linmens.h"
#include "mensajes.h"
#include "obra.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#define TAM_LINEA 2048

namespace {

// The scripts running, by path: a script is not run inside itself.
std::set<std::string> s_en_curso;

struct lector_t {
    FILE *f = NULL;
    std::string ruta;
    uint32_t linea = 0;
    bool error = false;
};

// The next line without its line end and trailing blanks; FALSO at the end
// of the file or for a line too long (the warning said).
bool lee_linea(lector_t *l, std::string *t)
{
    char b[TAM_LINEA + 2];
    if (fgets(b, sizeof b, l->f) == NULL) return false;
    l->linea++;
    size_t n = strlen(b);
    const bool completa = n > 0 && b[n - 1] == '\n';
    if (!completa && !feof(l->f)) {
        aviso_interno("Linea %lu demasiado larga en %s", FALSO, (unsigned long)l->linea, l->ruta.c_str());
        l->error = true;
        return false;
    }
    while (n > 0 && (b[n - 1] == '\n' || b[n - 1] == '\r' || b[n - 1] == ' ' || b[n - 1] == '\t')) b[--n] = '\0';
    *t = b;
    return true;
}

bool espera(lector_t *l, const char *palabra)
{
    std::string t;
    if (!lee_linea(l, &t)) {
        if (!l->error) aviso_interno("Se esperaba %s y se ha leido %s", FALSO, palabra, "");
        l->error = true;
        return false;
    }
    if (t == palabra) return true;
    aviso_interno("Se esperaba %s y se ha leido %s", FALSO, palabra, t.c_str());
    error_interno("ERROR ejecutando script", MODULO_FUENTE, __LINE__);
    l->error = true;
    return false;
}

// The value line of a keyword.
bool argumento(lector_t *l, const char *clave, std::string *valor)
{
    if (!espera(l, clave)) return false;
    if (lee_linea(l, valor)) return true;
    if (!l->error) aviso_interno("Se esperaba %s y se ha leido %s", FALSO, clave, "");
    l->error = true;
    return false;
}

// A 16-bit unsigned number at the start of the value line.
bool numero(lector_t *l, const char *clave, uint16_t *n)
{
    std::string v;
    if (!argumento(l, clave, &v)) return false;
    const char *p = v.c_str();
    while (*p == ' ' || *p == '\t') p++;
    char *fin = NULL;
    errno = 0;
    const unsigned long x = *p >= '0' && *p <= '9' ? strtoul(p, &fin, 10) : 0;
    if (fin == NULL || fin == p || errno != 0 || x > 65535) {
        aviso_interno("Se esperaba %s y se ha leido %s", FALSO, "un numero", v.c_str());
        l->error = true;
        return false;
    }
    *n = (uint16_t)x;
    return true;
}

void crece(chk_lista_obras_t *lista, uint16_t n)
{
    if (n < lista->numObras) return;
    const uint32_t nuevo = (uint32_t)n + 1;
    lista->obra = (obra_t **)mem_realloc(lista->obra, nuevo * sizeof(obra_t *));
    for (uint32_t i = lista->numObras; i < nuevo; i++) lista->obra[i] = NULL;
    lista->numObras = (uint16_t)nuevo;
}

obra_t *nueva_obra(const std::string &nombre)
{
    obra_t *o = (obra_t *)mem_calloc(1, sizeof(obra_t));
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica(nombre.c_str());
    return o;
}

obra_t *obra_de(chk_lista_obras_t *lista, uint16_t n)
{
    ASERTO_TEXTO(n < lista->numObras, "numObra < listaObras->numObras");
    if (n >= lista->numObras) return NULL;
    ASERTO_TEXTO(lista->obra[n] != NULL, "listaObras->obra[numObra] != NULL");
    return lista->obra[n];
}

void libera_obra(chk_lista_obras_t *lista, uint16_t n)
{
    if (n >= lista->numObras || lista->obra[n] == NULL) return;
    obra_libera(lista->obra[n]);
    mem_free(lista->obra[n]);
    lista->obra[n] = NULL;
}

std::string ruta_script(const char *fichero)
{
    std::string r = fichero != NULL ? fichero : "";
    const size_t barra = r.find_last_of("\\/:");
    const size_t punto = r.find_last_of('.');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) r.erase(punto);
    return r + ".SCR";
}

// The argument lines of a command not built: read, then said.
bool no_disponible(lector_t *l, std::initializer_list<const char *> claves)
{
    for (const char *c : claves) {
        std::string v;
        if (!argumento(l, c, &v)) return false;
    }
    ep_no_disponible();
    return true;
}

/* ---------------------------------------------------------------- comparisons */

// The commands' endings of the symmetry kinds 0 to 3.
const char *const SUFIJO_SIMETRIA[4] = {"", " SIMETRIA X", " SIMETRIA Y", " SIMETRIA XY"};

std::string sin_blancos(std::string t)
{
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    return t;
}

// The column of exactly that reference, first match (-1 when none).
int chk_busca_pilar(const obra_t *o, const std::string &ref)
{
    for (uint16_t i = 0; i < o->numPilares; i++)
        if (o->pilar[i].ref != NULL && ref == o->pilar[i].ref) return i;
    return -1;
}

const char *ref_de(const obra_t *o, int i) { return o->pilar[i].ref != NULL ? o->pilar[i].ref : ""; }

// The centre of column i's section at its first floor.
void centro_arranque(const obra_t *o, int i, double *x, double *y)
{
    *x = *y = 0.0;
    const pilar_t *p = &o->pilar[i];
    if (p->numPlantas > 0) obra_centro_pilar_planta(o, (uint16_t)i, p->primeraPlanta, x, y);
}

// The first column, in column order, of the smallest squared distance of
// its starting centre to (x, y), when that distance is at most 0.0001.
int chk_pilar_mas_proximo(const obra_t *o, double x, double y)
{
    int mejor = -1;
    double d_mejor = 0.0;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        double cx, cy;
        centro_arranque(o, i, &cx, &cy);
        const double d = (cx - x) * (cx - x) + (cy - y) * (cy - y);
        if (mejor < 0 || d < d_mejor) {
            mejor = i;
            d_mejor = d;
        }
    }
    return mejor >= 0 && d_mejor <= 0.0001 ? mejor : -1;
}

// The pieces of the two columns' first floors, the first difference said.
void chk_compara_secciones(const obra_t *o1, int i, const obra_t *o2, int j)
{
    const pilar_t *p = &o1->pilar[i], *q = &o2->pilar[j];
    if (p->numPlantas == 0 || q->numPlantas == 0) return;
    const descpiez_t *a = p->planta[0].pieza, *b = q->planta[0].pieza;
    const char *r1 = ref_de(o1, i), *r2 = ref_de(o2, j);
    const int t = descpiez_tipo(a);
    if (t != descpiez_tipo(b)) {
        aviso_interno("El tipo de pilar en arranque es diferente en %s y %s", FALSO, r1, r2);
    } else if (t == DESCPIEZ_RECTANGULO) {
        if (descpiez_hdim_x(a) != descpiez_hdim_x(b))
            aviso_interno("La dimension X en arranque es diferente en %s y %s", FALSO, r1, r2);
        else if (descpiez_hdim_y(a) != descpiez_hdim_y(b))
            aviso_interno("La dimension Y en arranque es diferente en %s y %s", FALSO, r1, r2);
    } else if (t == DESCPIEZ_CIRCULO) {
        if (descpiez_hdiam(a) != descpiez_hdiam(b))
            aviso_interno("El diametro en arranque es diferente en %s y %s", FALSO, r1, r2);
    } else if (!descpiez_iguales(a, b)) {
        // steel: the member, then its transposition
        if (descpiez_traspuesta(a) != descpiez_traspuesta(b))
            aviso_interno("El valor de traspuesto en arranque es diferente en %s y %s", FALSO, r1, r2);
        else
            aviso_interno("La pieza en arranque es diferente en %s y %s", FALSO, r1, r2);
    }
}

// The forces at the starts are read from the job's column force file,
// which this version does not have: said once a command.
void compara_esfuerzos(bool *dicho)
{
    if (*dicho) return;
    *dicho = true;
    ep_no_disponible();
}

void compara_dos_obras(obra_t *o1, uint16_t n1, obra_t *o2, uint16_t n2)
{
    ASERTO_TEXTO(o1->calculada && o2->calculada, "obra1->calculada && obra2->calculada");
    const datosCalc_t *d1 = o1->datosCalc, *d2 = o2->datosCalc;
    if (d1 == NULL || d2 == NULL) return;
    // the hypothesis structures, the first difference ending the command
    const struct {
        uint16_t a, b;
        const char *texto;
    } ESTRUCTURA[4] = {
        {d1->numHipotesisRealEstaticas, d2->numHipotesisRealEstaticas,
         "El numero de hipotesis estaticas es distinto en las obras %d y %d"},
        {d1->numDireccionesDinamicas, d2->numDireccionesDinamicas,
         "El numero de direcciones dinamicas es distinto en las obras %d y %d"},
        {d1->numHipotesisDinamDireccion, d2->numHipotesisDinamDireccion,
         "El numero de hipotesis dinamicas por direccion es distinto en las obras %d y %d"},
        {d1->numModos, d2->numModos, "El numero de modos es distinto en las obras %d y %d"},
    };
    for (const auto &e : ESTRUCTURA)
        if (e.a != e.b) {
            aviso_interno(e.texto, FALSO, (int)n1, (int)n2);
            return;
        }
    bool dicho = false;
    for (uint16_t i = 0; i < o1->numPilares; i++) {
        const int j = chk_busca_pilar(o2, ref_de(o1, i));
        if (j < 0) {
            aviso_interno("No se encuentra el pilar %s en la obra %s", FALSO, ref_de(o1, i),
                          o2->nombre != NULL ? o2->nombre : "");
            continue;
        }
        chk_compara_secciones(o1, i, o2, j);
        compara_esfuerzos(&dicho);
    }
}

void compara_dos_pilares(obra_t *o, const std::string &r1, const std::string &r2, int simetria)
{
    (void)simetria;
    const int i = chk_busca_pilar(o, r1), j = chk_busca_pilar(o, r2);
    const char *nombre = o->nombre != NULL ? o->nombre : "";
    if (i < 0) aviso_interno("No se encuentra el pilar %s en la obra %s", FALSO, r1.c_str(), nombre);
    if (j < 0) aviso_interno("No se encuentra el pilar %s en la obra %s", FALSO, r2.c_str(), nombre);
    if (i < 0 || j < 0) return;
    bool dicho = false;
    chk_compara_secciones(o, i, o, j);
    compara_esfuerzos(&dicho);
}

// Each column against its mirror: kind 1 in x (y <= yc), 2 in y (x <= xc),
// 3 both (x <= xc and y <= yc: the mirrors in y, in x, then both).
void chk_compara_simetria_obra(obra_t *o, int simetria)
{
    if (o->numPilares == 0) return;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        double x, y;
        centro_arranque(o, i, &x, &y);
        if (i == 0 || x < x0) x0 = x;
        if (i == 0 || x > x1) x1 = x;
        if (i == 0 || y < y0) y0 = y;
        if (i == 0 || y > y1) y1 = y;
    }
    const double xc = (x0 + x1) / 2.0, yc = (y0 + y1) / 2.0;
    bool dicho = false;
    auto compara = [&](int i, double x, double y, int kind, const char *falta) {
        const int j = chk_pilar_mas_proximo(o, x, y);
        if (j < 0) {
            aviso_interno(falta, FALSO, ref_de(o, i));
            return;
        }
        chk_compara_secciones(o, i, o, j);
        (void)kind;
        compara_esfuerzos(&dicho);
    };
    const char *EN_X = "No se encuentra el pilar simetrico en X a %s";
    const char *EN_Y = "No se encuentra el pilar simetrico en Y a %s";
    const char *EN_XY = "No se encuentra el pilar simetrico en XY a %s";
    for (uint16_t i = 0; i < o->numPilares; i++) {
        double x, y;
        centro_arranque(o, i, &x, &y);
        if (simetria == 1 && y <= yc) compara(i, x, 2 * yc - y, 1, EN_X);
        if (simetria == 2 && x <= xc) compara(i, 2 * xc - x, y, 2, EN_Y);
        if (simetria == 3 && x <= xc && y <= yc) {
            compara(i, 2 * xc - x, y, 2, EN_Y);
            compara(i, x, 2 * yc - y, 1, EN_X);
            compara(i, 2 * xc - x, 2 * yc - y, 3, EN_XY);
        }
    }
}

// The hypothesis counts of the job against the script's: self-weight,
// live load, wind, seismic, snow, dynamic hypotheses and modes.
void chk_numero_hipotesis(const obra_t *o, const uint16_t v[7])
{
    const datosCalc_t *d = o->datosCalc;
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    unsigned suma = 0;
    for (int k = 0; k < 5; k++) suma += d->numTipos[k];
    ASERTO_TEXTO(d->numHipotesisRealEstaticas == suma, "numHipotesisRealEstaticas == suma de numTipos");
    ASERTO_TEXTO(d->numHipotesisFrontEstaticas <= d->numHipotesisRealEstaticas,
                 "numHipotesisFrontEstaticas <= numHipotesisRealEstaticas");
    ASERTO_TEXTO(v[0] == d->numTipos[0], "numPesoPropio == numTipos[0]");
    ASERTO_TEXTO(v[1] == d->numTipos[1], "numSobrecarga == numTipos[1]");
    ASERTO_TEXTO(v[2] == d->numTipos[2], "numViento == numTipos[2]");
    ASERTO_TEXTO(v[3] == d->numTipos[3], "numSismo == numTipos[3]");
    ASERTO_TEXTO(v[4] == d->numTipos[4], "numNieve == numTipos[4]");
    ASERTO_TEXTO(v[5] == obcmb_numHipRealDinamicas(d), "numDinamicas == obcmb_numHipRealDinamicas");
    ASERTO_TEXTO(v[6] == d->numModos, "numModos == numModos");
}

bool comando(lector_t *l, const std::string &c, chk_lista_obras_t *lista)
{
    uint16_t n = 0;
    std::string nombre;
    if (c == "LEE OBRA") {
        if (!numero(l, "OBRA", &n) || !argumento(l, "NOMBRE", &nombre)) return false;
        crece(lista, n);
        ASERTO_TEXTO(lista->obra[n] == NULL, "listaObras->obra[numObra] == NULL");
        if (lista->obra[n] != NULL) return false;
        obra_t *o = nueva_obra(nombre);
        if (!obra_lee(o, NULL)) {
            obra_libera(o);
            mem_free(o);
            aviso_interno_y_salir(4, "La obra %s no existe\n", FALSO, nombre.c_str());
        }
        lista->obra[n] = o;
        return true;
    }
    if (c == "IMPORTA OBRA") {
        if (!numero(l, "OBRA", &n) || !argumento(l, "NOMBRE", &nombre)) return false;
        crece(lista, n);
        if (lista->obra[n] == NULL) lista->obra[n] = nueva_obra(nombre);
        if (!imp_exp_importa(lista->obra[n], nombre.c_str())) aviso_interno_y_salir(4, "#1754#", FALSO, nombre.c_str());
        return true;
    }
    if (c == "EXPORTA OBRA") {
        if (!numero(l, "OBRA", &n) || !argumento(l, "NOMBRE", &nombre)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        if (!imp_exp_exportable(o)) aviso_interno_y_salir(4, "#1753#", FALSO);
        imp_exp_exporta(o, nombre.c_str());
        return true;
    }
    if (c == "LIBERA OBRA") {
        if (!numero(l, "OBRA", &n)) return false;
        if (obra_de(lista, n) == NULL) return false;
        libera_obra(lista, n);
        while (lista->numObras > 0 && lista->obra[lista->numObras - 1] == NULL) lista->numObras--;
        if (lista->numObras == 0) {
            mem_free(lista->obra);
            lista->obra = NULL;
        }
        return true;
    }
    if (c == "SYSTEM") {
        if (!argumento(l, "COMANDO", &nombre)) return false;
        fflush(NULL);
        const int r = std::system(nombre.c_str());
        if (r == -1) aviso_interno_y_salir(4, "%s: %s", FALSO, nombre.c_str(), strerror(errno));
        return true;
    }
    if (c == "EJECUTA SCRIPT") {
        if (!argumento(l, "NOMBRE", &nombre)) return false;
        if (s_en_curso.count(ruta_script(nombre.c_str()))) {
            aviso_interno("El script %s ya se esta ejecutando", FALSO, ruta_script(nombre.c_str()).c_str());
            return true;
        }
        chk_lee_script(nombre.c_str(), lista);
        return true;
    }
    if (c == "COMPARA ARRANQUES DOS OBRAS") {
        uint16_t n2 = 0;
        if (!numero(l, "OBRA 1", &n) || !numero(l, "OBRA 2", &n2)) return false;
        obra_t *o1 = obra_de(lista, n), *o2 = obra_de(lista, n2);
        if (o1 == NULL || o2 == NULL) return false;
        compara_dos_obras(o1, n, o2, n2);
        return true;
    }
    for (int s = 0; s < 4; s++) {
        if (c != std::string("COMPARA ARRANQUES DOS PILARES") + SUFIJO_SIMETRIA[s]) continue;
        std::string r1, r2;
        if (!numero(l, "OBRA", &n) || !argumento(l, "REF 1", &r1) || !argumento(l, "REF 2", &r2)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        compara_dos_pilares(o, sin_blancos(r1), sin_blancos(r2), s);
        return true;
    }
    for (int s = 1; s < 4; s++) {
        if (c != std::string("COMPARA ARRANQUES OBRA") + SUFIJO_SIMETRIA[s]) continue;
        if (!numero(l, "OBRA", &n)) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        chk_compara_simetria_obra(o, s);
        return true;
    }
    if (c == "COMPRUEBA VALORES ESFUERZOS ARRANQUES OBRA")
        return no_disponible(l, {"OBRA", "HIPOTESIS", "FX", "FY", "FZ", "MX", "MY", "MZ"});
    if (c == "NUMERO HIPOTESIS") {
        static const char *const CLAVES[7] = {"PESO PROPIO", "SOBRECARGA", "VIENTO", "SISMO", "NIEVE", "DINAMICAS",
                                               "MODOS"};
        uint16_t v[7] = {0};
        if (!numero(l, "OBRA", &n)) return false;
        for (int k = 0; k < 7; k++)
            if (!numero(l, CLAVES[k], &v[k])) return false;
        obra_t *o = obra_de(lista, n);
        if (o == NULL) return false;
        chk_numero_hipotesis(o, v);
        return true;
    }
    aviso_interno("Comando desconocido: %s", FALSO, c.c_str());
    return false;
}

}  // namespace

BOOL chk_lee_script(const char *fichero, chk_lista_obras_t *lista)
{
    lector_t l;
    l.ruta = ruta_script(fichero);
    lm_Mensaje("%s", l.ruta.c_str());
    l.f = lc_fopen_si_existe(l.ruta.c_str(), "rb");
    ASERTO_TEXTO(l.f != NULL, "existe el script");
    if (l.f == NULL) return FALSO;
    s_en_curso.insert(l.ruta);
    BOOL bien = FALSO;
    std::string t;
    while (lee_linea(&l, &t)) {
        lm_Mensaje("%s", t.c_str());
        if (t == "FIN") {
            bien = CIERTO;
            break;
        }
        if (t.size() > 3 && t.compare(0, 3, "REM") == 0) continue;
        if (!comando(&l, t, lista) || !espera(&l, "*")) break;
    }
    fclose(l.f);
    s_en_curso.erase(l.ruta);
    return bien;
}

void chk_libera_lista(chk_lista_obras_t *lista)
{
    for (uint16_t i = 0; i < lista->numObras; i++) libera_obra(lista, i);
    if (lista->obra != NULL) mem_free(lista->obra);
    lista->obra = NULL;
    lista->numObras = 0;
}

void chk_ejecuta_script(const char *fichero)
{
    lm_MensajeColor("", 7, 15);
    chk_lista_obras_t lista = {0, NULL};
    chk_lee_script(fichero, &lista);
    chk_libera_lista(&lista);
    met_fin_mensaje();
}

void chk_ejecuta_script_obra(obra_t *, const char *fichero) { chk_ejecuta_script(fichero); }

void chk_registra_servicios(void)
{
    ep_servicios_t s = *ep_servicios();
    s.ejecuta_script = chk_ejecuta_script_obra;
    ep_registra_servicios(&s);
}
