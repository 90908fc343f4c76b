// chkobras.cpp - check scripts (see chkobras.h).
#define MODULO_FUENTE "chkobras (ENTPIL2)"
#include "chkobras.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "ep2menu.h"
#include "fobra.h"
#include "imp_exp.h"
#include "linmens.h"
#include "mensajes.h"
#include "obra.h"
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
    if (c == "COMPARA ARRANQUES DOS OBRAS") return no_disponible(l, {"OBRA 1", "OBRA 2"});
    if (c == "COMPARA ARRANQUES DOS PILARES" || c == "COMPARA ARRANQUES DOS PILARES SIMETRIA X" ||
        c == "COMPARA ARRANQUES DOS PILARES SIMETRIA Y" || c == "COMPARA ARRANQUES DOS PILARES SIMETRIA XY")
        return no_disponible(l, {"OBRA", "REF 1", "REF 2"});
    if (c == "COMPARA ARRANQUES OBRA SIMETRIA X" || c == "COMPARA ARRANQUES OBRA SIMETRIA Y" ||
        c == "COMPARA ARRANQUES OBRA SIMETRIA XY")
        return no_disponible(l, {"OBRA"});
    if (c == "COMPRUEBA VALORES ESFUERZOS ARRANQUES OBRA")
        return no_disponible(l, {"OBRA", "HIPOTESIS", "FX", "FY", "FZ", "MX", "MY", "MZ"});
    if (c == "NUMERO HIPOTESIS")
        return no_disponible(l, {"OBRA", "PESO PROPIO", "SOBRECARGA", "VIENTO", "SISMO", "NIEVE", "DINAMICAS",
                                 "MODOS"});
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
