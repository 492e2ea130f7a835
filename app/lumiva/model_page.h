// A house sheet's page that edits the quick-entry model: StoreToModel writes
// what the page shows back into the model, without checking its fields.
#pragma once

namespace ovt::lumiva {

class ModelPage {
public:
    virtual void StoreToModel() = 0;

protected:
    ~ModelPage() = default;
};

}  // namespace ovt::lumiva
